// A fake main window for the Loteca, Lotogol and Super Sete windows, and a server for their downloads.
#pragma once

#include "../support/servidor_http.h"
#include "app/comum/dialogos.h"
#include "app/janelas/janelalateral.h"
#include "app/janelas/previavolantes.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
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
        if (it == respostas.end())
            envia(s, "404 Not Found", "nada");
        else
            envia(s, "200 OK", it->second);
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

// Lines of a text pane.
inline QStringList linhasDoPainel(QObject& janela, const char* nome) {
    const QString t = controle<QPlainTextEdit>(janela, nome)->toPlainText();
    return t.isEmpty() ? QStringList{} : t.split(QLatin1Char('\n'));
}

// Presses the generate button and waits for the end of the generation; false when none started or it timed
// out.
inline bool geraEEspera(JanelaLateral& j, const char* botao) {
    QSignalSpy fim(&j, &JanelaLateral::geracaoTerminada);
    QTest::mouseClick(controle<QPushButton>(j, botao), Qt::LeftButton);
    return j.gerando() ? fim.wait(20000) : false;
}

// A window of its own per case, in a temporary work folder, messages recorded and random draws seeded.
template <typename J> class BaseLateral : public QObject {
protected:
    PrincipalFalsa p;
    QTemporaryDir pasta;
    QPointer<J> j;

    void abre(std::uint64_t semente) {
        dialogos::modoTeste(true);
        dialogos::limpaMostradas();
        p.pasta = pasta.path();
        p.base = QStringLiteral("http://127.0.0.1:1");
        j = new J(p);
        j->defineAleatorio(std::make_unique<AleatorioPadrao>(semente));
    }
    void fecha() { delete j.data(); }
    template <typename T> T* c(const char* nome) { return controle<T>(*j, nome); }
    QStringList memo(const char* nome) { return linhasDoPainel(*j, nome); }
};

// Takes the slips of every print preview instead of showing it.
class CapturaPrevia {
public:
    int previas = 0;
    std::string modelo;
    std::vector<TFolhaVolante> folhas;
    CapturaPrevia() {
        observaPrevias([this](const PreviaVolantes& p) {
            ++previas;
            modelo = p.impressao().modelo->relatorio;
            folhas = p.impressao().folhas;
        });
    }
    ~CapturaPrevia() { observaPrevias({}); }
    CapturaPrevia(const CapturaPrevia&) = delete;
    CapturaPrevia& operator=(const CapturaPrevia&) = delete;

    // The values filled in a field of slip `k`, in the model's order, separated by blanks.
    QString valores(std::size_t k, std::string_view campo) const {
        QStringList v;
        for (const auto& c : folhas.at(k).celulas)
            if (c.campo == campo) v << QString::fromStdString(c.valor);
        return v.join(QLatin1Char(' '));
    }
    QString texto(std::size_t k, std::string_view nome) const {
        const auto* t = folhas.at(k).texto(nome);
        return t ? QString::fromStdString(t->texto) : QString();
    }
};

// Presses "Imprimir" and returns the messages it showed.
inline QStringList imprimeEMensagens(QObject& janela) {
    dialogos::limpaMostradas();
    QTest::mouseClick(controle<QPushButton>(janela, "sButton8"), Qt::LeftButton);
    return dialogos::mostradas();
}

// Starts a generation, asks to print while it runs, then stops it: the messages of the print, or a failure
// text when the generation did not run or did not stop. No preview may open.
inline QStringList imprimeDuranteAGeracao(JanelaLateral& j, const char* gerar, const char* parar) {
    QSignalSpy fim(&j, &JanelaLateral::geracaoTerminada);
    QTest::mouseClick(controle<QPushButton>(j, gerar), Qt::LeftButton);
    if (!j.gerando()) return {QStringLiteral("sem geração")};
    CapturaPrevia previa;
    dialogos::limpaMostradas();
    j.imprime();
    QStringList m = dialogos::mostradas();
    if (previa.previas) m << QStringLiteral("prévia aberta");
    QTest::mouseClick(controle<QPushButton>(j, parar), Qt::LeftButton);
    if (!fim.wait(20000)) m << QStringLiteral("não parou");
    return m;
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
