// A fake main window for the Loteca, Lotogol and Super Sete windows, and a server for their downloads.
#pragma once

#include "../support/servidor_http.h"
#include "app/dialogos.h"
#include "app/janelas/janelalateral.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace kembra::teste {

class PrincipalFalsa final : public LigacaoLateral {
public:
    QString pasta;
    QString base;
    QString pastaTrabalho() const override { return pasta; }
    QString enderecoBase(Origem) const override { return base; }
};

// Answers the paths it was given and 404 otherwise; records every request target.
class ServidorLateral : public ServidorHttp {
public:
    std::map<QByteArray, QByteArray> respostas;
    QList<QByteArray> pedidos;

protected:
    void responde(QTcpSocket* s, const QByteArray& cabecalho) override {
        const QByteArray a = alvo(cabecalho);
        pedidos << a;
        const auto it = respostas.find(a);
        if (it == respostas.end()) envia(s, "404 Not Found", "nada");
        else envia(s, "200 OK", it->second);
    }
};

template <typename T> T* controle(QObject& janela, const char* nome) {
    T* w = janela.findChild<T*>(QLatin1StringView(nome));
    if (!w) qFatal("controle %s não encontrado", nome);
    return w;
}

// Types into a field and leaves it.
inline void digita(QObject& janela, const char* nome, const QString& texto) {
    auto* c = controle<QLineEdit>(janela, nome);
    c->setText(texto);
    Q_EMIT c->editingFinished();
}

inline QByteArray dadosTeste(const char* nome) {
    QFile f(QStringLiteral(KEMBRA_TEST_DATA "/") + QLatin1StringView(nome));
    if (!f.open(QIODevice::ReadOnly)) qFatal("sem %s", nome);
    return f.readAll();
}

inline bool algumaMensagemCom(const QString& trecho) {
    for (const auto& m : dialogos::mostradas())
        if (m.contains(trecho)) return true;
    return false;
}

} // namespace kembra::teste
