// Shared by the tests of the results pages: a local server answering fixed paths, the
// operator's real answers, and a fresh work folder per test.
#pragma once

#include "app/comum/dialogos.h"
#include "app/comum/executor.h"
#include "janela_teste.h"

#include "../support/servidor_http.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

namespace kembra::teste {

// The window's side of a results page's downloads and operations; the page's fake adds the rest.
template <class Ligacao>
class OperacoesFalsas : public Ligacao {
public:
    bool ocupadoAgora = false; // a download runs
    std::function<void()> pararDownload;
    std::unique_ptr<Executor> runner = std::make_unique<Executor>();

    bool ocupado() const override { return ocupadoAgora || runner->ocupado(); }
    void iniciaDownload(std::function<void()> parar) override {
        ocupadoAgora = true;
        pararDownload = std::move(parar);
    }
    void terminaDownload() override { ocupadoAgora = false; }
    bool executa(Executor::Operacao op) override { return runner->inicia(std::move(op)); }
};

// Answers the paths it was given (the query ignored), anything else with 404.
class ServidorRespostas : public ServidorHttp {
public:
    QHash<QByteArray, QByteArray> respostas;

private:
    void responde(QTcpSocket* s, const QByteArray& cabecalho) override {
        QByteArray caminho = alvo(cabecalho);
        if (const qsizetype q = caminho.indexOf('?'); q >= 0) caminho.truncate(q);
        const bool existe = respostas.contains(caminho);
        envia(s, existe ? "200 OK" : "404 Not Found", existe ? respostas.value(caminho) : QByteArray("{}"),
              "application/json");
    }
};

// One of the operator's answers kept in the test data ("megasena_2914").
inline QByteArray respostaApi(const char* nome) {
    QFile f(QStringLiteral(KEMBRA_TEST_DATA "/caixa-api/") + QLatin1StringView(nome) +
            QStringLiteral(".json"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The same answer made to say another contest number.
inline QByteArray comNumero(QByteArray resposta, int numero) {
    const QByteArray novo =
        QByteArray("\"numero\": ") + QByteArray::number(numero) + QByteArray(", \"numeroOriginal\": ");
    return resposta.replace(QByteArray("\"numero\": "), novo);
}

// A work folder emptied before each test, the server cleared and the dialogs recorded.
struct AmbientePagina {
    QTemporaryDir raiz;
    ServidorRespostas servidor;

    void prepara() {
        QDir(raiz.path()).removeRecursively();
        QDir().mkpath(raiz.path());
        servidor.respostas.clear();
        dialogos::modoTeste(true);
        dialogos::limpaMostradas();
    }
};

} // namespace kembra::teste
