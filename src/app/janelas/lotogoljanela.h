// "KEMBRA - Fechamento para a LOTOGOL": score classes ticked per team, closures with the guaranteed correct
// matches, score pattern filters and conference.
#pragma once

#include "app/janelas/janelalateral.h"
#include "core/lotogol.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kembra {

class LotogolJanela : public JanelaPlacar {
    Q_OBJECT

public:
    explicit LotogolJanela(LigacaoLateral& principal, QWidget* parent = nullptr);

    Mascara marcas() const { return marcasDosBotoes(); }
    void defineMarcas(const Mascara& m) { defineMarcasDosBotoes(m); }

    void gera() override;
    void sorteiaCompleta() override;
    void confere() override;

protected:
    std::optional<Mascara> leBilhete(std::string_view l) const override { return leBilheteLotogol(l); }
    std::string textoBilhete(const Mascara& m) const override { return textoBilheteLotogol(m); }
    std::optional<Mascara> lePadrao(std::string_view t) const override { return padraoLotogol(t); }
    std::string mensagemFormato() const override { return mensagemFormatoLotogol(); }
    QString nomePadraoFechamento() const override;
    std::string padraoDoEditor() const override;
    void mostraPadrao(const std::string& padrao) override;
    void limpaSeletor() override { defineMarcas({}); }
    void marcaSeletorCom(const Mascara& bilhete) override;
    QList<QWidget*> camposDeGeracao() const override;
    void seletorMudou() override;
    std::string_view modeloImpressao() const override { return "RelLotogol"; }
    bool preparaImpressao(OpcoesImpressao& op) override;

private:
    // Any bet value other than the slip's own becomes the first one.
    void validaValor();

    std::array<QLabel*, 5> contagens_{};
    QLineEdit* condicao_ = nullptr;
    QLineEdit* padrao_ = nullptr;
    QComboBox* valor_ = nullptr;
};

} // namespace kembra
