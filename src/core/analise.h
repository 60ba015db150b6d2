// How a set of numbers behaved in the loaded results: occurrences, delays and consecutive repetitions,
// and the analysis table with its sorting.
#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

struct AnaliseNumeros {
    int ocorrenciasGarantia = 0;
    int ocorrenciasCondicao = 0;
    int ocorrencias = 0;
    double percentual = 0;
    int atraso = 0;
    int maiorAtraso = 0;
    int totalRepeticoes = 0;
    int repeticao = 0;      // in results (0 or at least 2)
    int maiorRepeticao = 0; // in results
    friend bool operator==(const AnaliseNumeros&, const AnaliseNumeros&) = default;
};

struct ParametrosAnalise {
    int garantia = 0;
    int condicao = 0;
    bool carregados = true; // the conference mode "Usar resultados carregados" is selected
    bool selecao = false;   // the set is the selection: condicao must match the results' size
};

// Nothing when the analysis does not run (the fields then read "0", the percentage kept).
std::optional<AnaliseNumeros> analisanumeros(std::string_view conjunto,
                                             const std::vector<std::string>& resultados,
                                             const ParametrosAnalise& p);

// The nine field texts in the order of kRotulosAnalise. `percentual` is the text the percentage field keeps
// when the analysis did not run.
std::array<std::string, 9> camposAnalise(const std::optional<AnaliseNumeros>& a,
                                         std::string_view percentual = "0");

inline constexpr std::array<std::string_view, 9> kRotulosAnalise = {"Ocorrências na garantia",
                                                                    "Ocorrências na condição",
                                                                    "Ocorrências",
                                                                    "Ocorrências %",
                                                                    "Atraso",
                                                                    "Maior Atraso",
                                                                    "Total de repetições consecutivas",
                                                                    "Repetição",
                                                                    "Maior repetição consecutiva"};
inline constexpr std::array<std::string_view, 11> kTitulosTabelaAnalise = {
    "",       "Números",      "Ocorrências garantia", "Ocorrências condição", "Ocorrências", "Ocorrências %",
    "Atraso", "Maior atraso", "Total repet consec",   "Repet consec",         "Maior repet"};
inline constexpr std::array<std::string_view, 10> kOrdensAnalise = {"Dezenas",
                                                                    "Ocorrências garantia",
                                                                    "Ocorrências condição",
                                                                    "Ocorrências",
                                                                    "Ocorrências %",
                                                                    "Atraso",
                                                                    "Maior atraso",
                                                                    "Total de repetição consecutiva",
                                                                    "Última repetição consecutiva",
                                                                    "Maior repetição"};

using LinhaAnalise = std::array<std::string, 11>;

// The table of JanelaAnalise: row 0 the titles, then the analyses; a new table has one empty row.
class TabelaAnalise {
public:
    TabelaAnalise() { limpa(); }
    const std::vector<LinhaAnalise>& linhas() const { return linhas_; }
    // Analyses in the table (rows below the header).
    int total() const { return static_cast<int>(linhas_.size()) - 1; }
    void limpa();
    // "&Insere análise": the set (a blank and its numbers) and the nine fields into the last row, or a new
    // one when the last is filled. Returns false for an empty set.
    bool insere(std::string_view conjunto, const std::array<std::string, 9>& campos);
    // Fills the last row and opens another only when `maisLinhas` (the closure analysis).
    void preenche(std::string_view conjunto, const std::array<std::string, 9>& campos, bool maisLinhas);
    // "&Ordena" by column 1..10: right-aligned cells, ties by the whole row.
    void ordena(int coluna);

private:
    std::vector<LinhaAnalise> linhas_;
};

// "Analisar números do fechamento": one row per ticket (only those meeting the condition when
// `somenteCondicao`), until `parado`. Returns the rows filled.
int analisaFechamento(TabelaAnalise& tabela, const std::vector<std::string>& fechamento,
                      const std::vector<std::string>& resultados, const ParametrosAnalise& p,
                      bool somenteCondicao, const std::atomic<bool>* parado = nullptr,
                      std::atomic<int>* feitos = nullptr);

inline constexpr std::string_view kAnaliseInserida = "Análise inserida na tabela. Total de análises : ";
inline constexpr std::string_view kAnalisesInseridas = "Análises inseridas na tabela. Total de análises : ";
inline constexpr std::string_view kTabelaLimpa = "Tabela de análise limpa.";
inline constexpr std::string_view kNadaAMarcar = "Não há o que ser marcado";
inline constexpr std::string_view kUltrapassaApostar =
    "O total de dezenas selecionadas ultrapassa o Total de Dezenas a Apostar";

} // namespace kembra
