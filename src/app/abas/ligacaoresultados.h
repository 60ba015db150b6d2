// What the results pages both need from the main window; each page's own interface adds the rest.
#pragma once

#include "app/comum/executor.h"
#include "core/catalogo.h"

#include <QString>

#include <functional>
#include <string_view>

namespace kembra {

class LigacaoBaixaResultados {
public:
    virtual ~LigacaoBaixaResultados() = default;

    virtual const TModalidade& modalidadeAtual() const = 0;
    // A long operation or a download runs.
    virtual bool ocupado() const = 0;
    // A download goes through the window's runner: it locks what would disturb it, and the window's
    // Parar runs `parar`.
    virtual void iniciaDownload(std::function<void()> parar) = 0;
    virtual void terminaDownload() = 0;
    // A long operation of the page, with the window's controls locked as for any other.
    virtual bool executa(Executor::Operacao op) = 0;
    // The status line, text and hint.
    virtual void status(const QString& texto) = 0;
    // The window's progress bar follows a download's count; total 0 returns it to rest.
    virtual void avanco(int /*feitos*/, int /*total*/) {}
    virtual QString pastaTrabalho() const = 0;
    virtual QString baseApi() const = 0;
    // "Baixar Todas Modalidades" walks through the games with the main window's game switch.
    virtual void selecionaModalidade(std::string_view codigomodalidade) = 0;
};

// Closing text of a failed download, after "Erro!".
inline QString textoErroDownload(const QString& erros) {
    return erros +
           QStringLiteral("\nCaso julgue necessário mande esta imagem com o erro para o autor ou verifique "
                          "sua conexão . \n");
}

} // namespace kembra
