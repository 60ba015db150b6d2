// "Fechamento": the closure editor with its counter, guarantee indicator, cost and file commands, and the
// long operations that write the closure: Gerar, Verificar garantia, Aplicar filtro, the correction of a
// hand edit, opening closure files and the filter editor's incremental generation.
#pragma once

#include "app/abas/aba.h"
#include "app/comum/executor.h"

#include <QStringList>

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kembra {

class ProgressoGeracao;
class ProgressoVerificacao;
class TesteFiltro;
class EditorTexto;
struct CabecalhoFechamento;
struct EntradaGeracao;
struct EntradaVerificacao;
struct ResultadoAmostragem;
struct ResultadoVerificacao;

class AbaFechamento : public Aba {
    Q_OBJECT

public:
    explicit AbaFechamento(LigacaoJanela& janela, QWidget* parent = nullptr);
    ~AbaFechamento() override;

    void aplicaValidacao(const ResultadoValidacao& r) override;

    EditorTexto& memo() { return *fechamento_; }
    QCheckBox& usarMatriz() { return *usarMatriz_; }
    // "Transferir": the closure to the conference list; the main window routes it.
    QPushButton& transferir() { return *transferir_; }
    // The guarantee indicator: the green check only for a verified closure.
    void mostraGarantido(bool garantido);
    void defineRotulo2(const QString& texto);
    void defineValor(const QString& texto);
    bool garantido() const { return garantido_; }

    void gera();              // Gerar
    void verificaGarantia();  // Verificar garantia
    void aplicaFiltro();      // Aplicar filtro
    void classifica();        // Classificar fechamento
    void limpa();             // Limpar fechamento
    void limpaAntesDeGerar(); // clear step before generation
    void corrigeEdicao();     // correction after hand editing
    void salva();             // Salvar fechamento
    void abre();              // Abrir fechamento

    // The filter editor's generator feeds the closure.
    void iniciaIncremental(Executor::Operacao& op);
    void recebeIncremental(const std::vector<std::string>& bilhetes, std::size_t total);
    void terminaIncremental(std::size_t total);

Q_SIGNALS:
    // "&Compactar" and "Matriz sendo Condição > Bilhete": windows of the main window.
    void compactarPedido();
    void coberturaPedida();

private:
    enum class Operacao { Nenhuma, Busca, Completa, Correcao, Verificacao, Amostragem, Matriz, Filtro, Abertura };

    bool filtroOuRecusado();
    bool preparaOperacao(); // filter snapshot; false when refused
    TesteFiltro* preparaFiltro(std::vector<std::string> inicial);
    std::vector<QWidget*> travaGerar() const;
    EntradaGeracao entradaGeracao() const;
    void Gerafechamento();
    void geracompleto();
    void carregaMatrizGerar();
    void drenaNovos();
    void fimVerificacao(std::exception_ptr falha, const ResultadoVerificacao& r);
    void perguntaSeDemorada();
    Executor::Operacao operacaoVerificacao(Operacao tipo, double total);
    void iniciaAmostragem(EntradaVerificacao e, std::vector<std::string> linhas);
    void fimAmostragem(std::exception_ptr falha, const ResultadoAmostragem& r, const EntradaVerificacao& e);
    bool selecaoConfere() const;
    CabecalhoFechamento cabecalhoFechamento() const;
    void encerraSemOperacao();
    void marcaNumerosDoFechamento(const struct Mascara& numeros);
    void recusaForaDoUniverso(std::vector<std::string>& bilhetes, struct Mascara& numeros);

    Operacao operacao_ = Operacao::Nenhuma;
    std::unique_ptr<ProgressoGeracao> progresso_;
    std::unique_ptr<ProgressoVerificacao> progressoVerificacao_;
    double totalVerificacao_ = 0;
    bool perguntou_ = false;
    bool garantido_ = false;
    bool filtroAtivo_ = false;
    std::size_t descartesfiltro_ = 0;

    EditorTexto* fechamento_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* marcaGarantido_ = nullptr;
    QLabel* marcaNaoVerificado_ = nullptr;
    QPushButton* classificar_ = nullptr;
    QPushButton* limpar_ = nullptr;
    QPushButton* transferir_ = nullptr;
    QCheckBox* ativarEdicao_ = nullptr;
    QPushButton* abrir_ = nullptr;
    QPushButton* salvar_ = nullptr;
    QPushButton* compactar_ = nullptr;
    QPushButton* cobertura_ = nullptr;
    QCheckBox* usarMatriz_ = nullptr;
    QLineEdit* valor_ = nullptr;
    QPushButton* calcular_ = nullptr;
};

} // namespace kembra
