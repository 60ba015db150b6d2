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

class TFormSuperSete : public JanelaLateral {
    Q_OBJECT

public:
    explicit TFormSuperSete(LigacaoLateral& principal, QWidget* parent = nullptr);

    Mascara marcas() const { return marcasDosBotoes(); }
    void defineMarcas(const Mascara& m) { defineMarcasDosBotoes(m); }

    void gera();             // "Gerar"
    void sorteiaCompleta();  // "Sortear/Completar"
    void limpa();            // "Limpar"
    void confere();          // "Simular acerto / Conferir"
    void converteOnline();   // "Converter para o TRAMELIX"
    void baixaResultado();   // "Baixar último resultado"
    void atualizaSeletor();  // a digit box changed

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
    void habilitaEdicao(bool sim) override;
    void seletorMudou() override { atualizaSeletor(); }

private:
    std::array<QCheckBox*, 70> caixas_{};
    std::array<QLabel*, 7> contagens_{};
    QLineEdit* caixasMarcadas_ = nullptr; // MaskEdit2
    QLineEdit* garantia_ = nullptr;       // Edit11
    QSpinBox* numeros_ = nullptr;         // sSpinEdit2
    QSpinBox* condicao_ = nullptr;        // sSpinEdit3
    QCheckBox* naoLimpar_ = nullptr;
    QCheckBox* ativarFiltro_ = nullptr;
    QCheckBox* usarResultado_ = nullptr;
    QLineEdit* resultado_ = nullptr; // MaskEdit1
    QWidget* seletor_ = nullptr;
    QWidget* botoesEdicao_ = nullptr;
    QWidget* impressao_ = nullptr; // slip options, shown with printing
};

} // namespace kembra
