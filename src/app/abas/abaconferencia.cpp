#include "abaconferencia.h"

#include "app/controles.h"
#include "core/validacao.h"

#include <QFormLayout>

namespace kembra {

AbaConferencia::AbaConferencia(LigacaoJanela& janela, QWidget* parent) : Aba(janela, parent) {
    setObjectName(QStringLiteral("sTabSheet5"));
    auto* conteudo = rolagem(this, new QWidget);
    auto* f = new QFormLayout(conteudo);
    MaskEdit1 = campoTexto("MaskEdit1");
    f->addRow(QStringLiteral("Resultado:"), MaskEdit1);
    sEdit41 = campo("sEdit41", 1, 100, 20);
    f->addRow(QStringLiteral("Total de números que são sorteados"), sEdit41);
    Edit13 = campo("Edit13", 0, 100, 20);
    f->addRow(QStringLiteral("Números variáveis sorteados na simulação"), Edit13);
    Edit7 = campoTexto("Edit7");
    Edit7->setText(QStringLiteral("1000"));
    f->addRow(QStringLiteral("Quantidade de simulações"), Edit7);
    Edit89 = campo("Edit89", 0, 100, 0);
    f->addRow(QStringLiteral("Números fixos sorteados na simulação"), Edit89);
    connect(Edit7, &QLineEdit::textChanged, this, &AbaConferencia::quantidadeAlterada);
}

void AbaConferencia::aplicaValidacao(const ResultadoValidacao& r) {
    defineSimulacao(r.simulacao);
    MaskEdit1->setInputMask(qs(mascaraQt(r.gruposMaskEdit1)));
}

Simulacao AbaConferencia::simulacao() const {
    return {sEdit41->value(), Edit13->value(), Edit89->value()};
}

void AbaConferencia::defineSimulacao(const Simulacao& s) {
    sEdit41->setValue(s.sEdit41);
    Edit13->setValue(s.Edit13);
    Edit89->setValue(s.Edit89);
}

void AbaConferencia::habilitaSorteados(bool habilitado) {
    sEdit41->setEnabled(habilitado);
}

void AbaConferencia::limpaResultado() {
    MaskEdit1->clear();
}

} // namespace kembra
