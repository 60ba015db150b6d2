// Driving the main window through its controls' names, shared by the window tests.
#pragma once

#include "app/comum/dialogos.h"
#include "app/principal/janelaprincipal.h"
#include "app/comum/editortexto.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace kembra::teste {

template <typename T> T* controle(QObject& janela, const char* nome) {
    T* w = janela.findChild<T*>(QLatin1StringView(nome));
    if (!w) qFatal("controle %s não encontrado", nome);
    return w;
}

inline void defineCriterio(JanelaPrincipal& j, int apostar, int marcado, int garantia, int condicao, int fixo = 0) {
    controle<QSpinBox>(j, "Edit1")->setValue(apostar);
    controle<QSpinBox>(j, "Edit2")->setValue(marcado);
    controle<QSpinBox>(j, "Edit5")->setValue(garantia);
    controle<QSpinBox>(j, "Edit6")->setValue(condicao);
    controle<QSpinBox>(j, "Edit10")->setValue(fixo);
}

inline void defineNumeros(JanelaPrincipal& j, const QString& variaveis, const QString& fixos = {}) {
    controle<QLineEdit>(j, "edit9")->setText(variaveis);
    controle<QLineEdit>(j, "edit11")->setText(fixos);
    j.saiDosNumeros();
}

// Clicks a button and waits until the window reports the end of its operation; false on timeout.
inline bool clicaEEspera(JanelaPrincipal& j, const char* botao, int limiteMs = 20000) {
    QSignalSpy fim(&j, &JanelaPrincipal::operacaoConcluida);
    QTest::mouseClick(controle<QPushButton>(j, botao), Qt::LeftButton);
    return limiteMs <= 0 || !fim.isEmpty() || fim.wait(limiteMs);
}

// A main window of its own per case, in a temporary working folder with its own settings store (never the
// user's), on "Outros" with a pool of 100, which leaves the criterion free.
class BaseJanela {
protected:
    std::unique_ptr<JanelaPrincipal> j;
    QTemporaryDir pasta;
    QString pastaOriginal;

    template <typename T> T* c(const char* nome) { return controle<T>(*j, nome); }
    EditorTexto* fechamento() { return c<EditorTexto>("memo1"); }
    QString texto(const char* nome) { return c<QLabel>(nome)->text(); }
    QString caminho(const char* nome) { return pasta.filePath(QLatin1StringView(nome)); }

    void criterio(int apostar, int marcado, int garantia, int condicao, int fixo = 0) {
        defineCriterio(*j, apostar, marcado, garantia, condicao, fixo);
    }
    void numeros(const QString& variaveis, const QString& fixos = {}) { defineNumeros(*j, variaveis, fixos); }
    // Presses Gerar and waits until the window is unlocked again.
    void gera(int limiteMs = 20000) { QVERIFY(clicaEEspera(*j, "sButton2", limiteMs)); }
    // Presses "&Verificar garantia" and waits for the end.
    void verifica(int limiteMs = 20000) { QVERIFY(clicaEEspera(*j, "sButton1", limiteMs)); }
    // The 210 tickets of 6 out of 01..10, generated with the filter off.
    void fechamentoDeDez() {
        criterio(10, 6, 6, 6);
        numeros(QStringLiteral("01 02 03 04 05 06 07 08 09 10"));
        gera();
        QCOMPARE(fechamento()->contaLinhas(), 210);
    }
    void confereDestravada() {
        QVERIFY(c<QPushButton>("sButton2")->isEnabled());
        QVERIFY(!c<QPushButton>("sButton3")->isEnabled());
        QVERIFY(!c<QSpinBox>("Edit1")->isReadOnly());
        QVERIFY(c<QWidget>("sPanel3")->isEnabled());
        QVERIFY(j->executor().parado().load());
        QVERIFY(!j->ocupado());
    }

    void entraNaPasta() {
        dialogos::modoTeste(true);
        QVERIFY(pasta.isValid());
        pastaOriginal = QDir::currentPath();
        QDir::setCurrent(pasta.path());
    }
    void saiDaPasta() { QDir::setCurrent(pastaOriginal); }
    void abreJanela(std::uint64_t semente = 42) {
        dialogos::limpaMostradas();
        QFile::remove(caminho("kembra.ini"));
        j = std::make_unique<JanelaPrincipal>(caminho("kembra.ini"));
        j->defineAleatorio(std::make_unique<AleatorioPadrao>(semente));
        j->show();
        j->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j.get()));
        c<QRadioButton>("sCheckBox12")->click();
        QCOMPARE(QString::fromUtf8(j->codigomodalidade()), QStringLiteral("OU"));
        QTest::mouseClick(c<QPushButton>("sButton7"), Qt::LeftButton);
    }
};

} // namespace kembra::teste
