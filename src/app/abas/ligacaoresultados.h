// What the results pages both need from the main window; each page's own interface adds the rest.
#pragma once

#include "core/catalogo.h"

#include <QString>

#include <string_view>

namespace kembra {

class LigacaoBaixaResultados {
public:
    virtual ~LigacaoBaixaResultados() = default;

    virtual const TModalidade& modalidadeAtual() const = 0;
    // A long operation runs (parado is false); marking busy locks what would disturb a download.
    virtual bool ocupado() const = 0;
    virtual void defineOcupado(bool ocupado) = 0;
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
