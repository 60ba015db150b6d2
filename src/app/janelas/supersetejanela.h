// "KEMBRA - Fechamento para a Super Sete": digits ticked per column, closures of 7 to 21 numbers, grouped
// filters over the ticked boxes, conference (also against the newest result of the operator's API) and the
// operator's online numbering.
#pragma once

#include "app/janelas/janelalateral.h"
#include "core/supersete.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kembra {

class SuperSeteJanela : public JanelaPlacar {
    Q_OBJECT

public:
    explicit SuperSeteJanela(LigacaoLateral& principal, QWidget* parent = nullptr);

    Mascara marcas() const { return marcasDosBotoes(); }
    void defineMarcas(const Mascara& m) { defineMarcasDosBotoes(m); }

    void gera() override;
    void sorteiaCompleta() override;
    void confere() override;
    void converteOnline();  // "Converter para o TRAMELIX"
    void baixaResultado();  // "Baixar último resultado"
    void atualizaSeletor(); // a digit box changed

protected:
    std::optional<Mascara> leBilhete(std::string_view l) const override { return leBilheteSuperSete(l); }
    std::string textoBilhete(const Mascara& m) const override { return textoBilheteSuperSete(m); }
    std::optional<Mascara> lePadrao(std::string_view t) const override { return padraoSuperSete(t); }
    std::string mensagemFormato() const override { return mensagemFormatoSuperSete(); }
    QString nomePadraoFechamento() const override;
    std::string padraoDoEditor() const override { return textoCaixas(marcas()); }
    void mostraPadrao(const std::string& padrao) override;
    void limpaSeletor() override { defineMarcas({}); }
    void marcaSeletorCom(const Mascara& bilhete) override;
    QList<QWidget*> camposDeGeracao() const override;
    void seletorMudou() override { atualizaSeletor(); }
    std::string_view modeloImpressao() const override { return "RelSuperSete2020"; }
    bool preparaImpressao(OpcoesImpressao& op) override;

private:
    std::array<QCheckBox*, 70> caixas_{};
    std::array<QLabel*, 7> contagens_{};
    QLineEdit* caixasMarcadas_ = nullptr;
    QSpinBox* numeros_ = nullptr;
    QSpinBox* condicao_ = nullptr;
    QComboBox* teimosinha_ = nullptr;
    QCheckBox* bolao_ = nullptr;
    QSpinBox* cotas_ = nullptr;
};

} // namespace kembra
