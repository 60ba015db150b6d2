// Matrix library: stored closures in positional form (indices into the variable numbers), their file
// names, the list of matrices that fit a game, loading one into a closure, writing one and the series
// closure. Pure functions: the window and the command line do the file and folder work.
#pragma once

#include "bilhete.h"
#include "catalogo.h"
#include "filtro.h"
#include "geracao.h"

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

extern const char* const kMensagemCarregandoMatriz;      // "Carregando Matriz. Aguarde!"
extern const char* const kMensagemCarregamentoCancelado; // "Carregamento cancelado."
extern const char* const kMensagemMatrizCarregada;       // "Matriz carregada. Aperte o botão ..."
extern const char* const kMensagemErroSerie;             // "Erro ao carregar a matriz."
extern const char* const kMensagemGerandoSerie;          // "Gerando fechamento em série. Aguarde!"
extern const char* const kMensagemAnalisandoMatriz;      // "Analisando a nova matriz."
extern const char* const kMensagemSalvandoMatriz;        // "Salvando nova matriz."
extern const char* const kMensagemMatrizSalva;           // "Nova matriz salva."
extern const char* const kMensagemMatrizNaoSalva;        // "A matriz contém erros e não ..."

// Bare name of a trevo matrix; it never has a prize part.
std::string nomeMatriz2(int totalTrevos, int porBilhete, int garantia, int condicao);

// The reduced criterion a matrix file name carries.
struct ValoresMatriz {
    int n = 0;
    int k = 0;
    int t = 0;
    int m = 0;
    int P = 1;
    friend bool operator==(const ValoresMatriz&, const ValoresMatriz&) = default;
};
// "Matriz_n_k_t_m[_P].txt"; empty when the name cannot be read or a value is out of range (n, k, t, m
// above 100, P outside kLimitesPremios).
std::optional<ValoresMatriz> analisaNomeMatriz(std::string_view nome);
// Message of a badly named file.
std::string mensagemNomenclatura(std::string_view nome);
// Entry of the matrix list, values raised by `fixo`: "12 / 6 / 4 se 6 prêmios 3".
std::string entradaMatriz(const ValoresMatriz& v, int fixo);

// cargamatrizes over the folder's file names in the file list's order; names outside "Matriz_*.txt" are
// passed over. A badly named file is passed over too, with a warning line in `erro`.
struct ListaMatrizes {
    std::vector<std::string> entradas; // the matrix list
    std::string erro;                  // warnings for the message box, one a line; empty when none
    std::string total;                 // number of entries
};
ListaMatrizes cargamatrizes(const std::vector<std::string>& arquivos, const TModalidade& jogo, int universo,
                            int fixo);

// Choosing a matrix: the criterion of an entry (fixo kept from `atual`), empty when the entry does not read.
std::optional<TCriterio> criterioDaEntrada(std::string_view entrada, const TCriterio& atual);
// The simulation counts fitted to `apostar` (run after testecampos).
Simulacao ajustaSimulacao(int apostar, Simulacao s);

// "Criar Matriz" is shown only while the simulated draws field holds exactly this text.
bool criarMatrizVisivel(std::string_view textoEdit7);

// For each number 1..100 its two-digit index among the variable numbers; empty when it has none.
using MapaIndices = std::array<std::string, 101>;
MapaIndices mapaindices(const std::vector<std::string>& tabelavariaveis);

// The three-character fields of a line (trimmed, a space put in front) as integers, "00" as 100; empty
// when a field is not a number.
std::optional<std::vector<int>> leIndices(std::string_view linha);

// One matrix line as a ticket: ordenabilhete(" " + numbers + " " + fixed).
struct BilheteMatriz {
    enum class Estado { Ok, Incompativel, Erro };
    Estado estado = Estado::Ok;
    std::string bilhete;
};
BilheteMatriz bilheteDaMatriz(std::string_view linha, const std::vector<std::string>& tabelavariaveis,
                              std::string_view fixos, int marcado);
std::string mensagemIncompativel(std::string_view arquivo);
std::string mensagemErroLeitura(std::string_view arquivo);

// The ticket count of a matrix header ("99 Gerado pelo KEMBRA", or a bare count); empty when the line does
// not start with a plain decimal count that fits an int: such a file holds no matrix.
std::optional<std::int64_t> contagemDoCabecalho(std::string_view linha);

// Path A of Gerar. `linhas` is the whole file, header first; `arquivo` names it in the messages.
// Tickets go out on `progresso` as they are loaded (maximo = the header count, progresso = lines read).
struct ResultadoCargaMatriz {
    enum class Fim { Carregada, Cancelada, Incompativel, Erro };
    Fim fim = Fim::Carregada;
    std::string status;           // final status
    std::string mensagem;         // message box text (incompatible matrix), empty when none
    bool limpaFechamento = false; // the whole closure is cleared, tickets already loaded included
};
ResultadoCargaMatriz carregaMatriz(const std::vector<std::string>& linhas, const EntradaGeracao& entrada,
                                   std::string_view arquivo, const std::atomic<bool>& parado,
                                   ProgressoGeracao& progresso);

// The file lines of a closure as a matrix: header, then the indices of each ticket. Fixed numbers have no
// index and are left out; empty when a line does not map to exactly k indices.
std::optional<std::vector<std::string>> conteudoMatriz(const std::vector<std::string>& fechamento,
                                                       const MapaIndices& mapa, int k);

// gravamatriz: content, then `grava` (which must replace the file all or nothing). `status` is the final
// status line; `salva` tells the caller to run "Atualiza".
struct ResultadoGravacao {
    bool salva = false;
    bool guardadaMenor = false; // not saved: a matrix no larger was stored meanwhile
    std::string status;
};
ResultadoGravacao gravamatriz(const std::vector<std::string>& fechamento, const TCriterio& criterio,
                              const std::vector<std::string>& tabelavariaveis, std::string_view arquivo,
                              const std::function<bool(const std::vector<std::string>&)>& grava);

// Step 8 of the verification: whether the verified closure becomes the stored matrix. `contagemGuardada`
// is the stored count, "0" when none is stored.
bool salvaMatrizVerificada(bool interrompido, bool garantido, bool filtroAtivo, bool salvarMatriz,
                           bool completar, std::size_t linhas, std::string_view contagemGuardada);

// "Abrir Matriz" of the series: the lines with exactly `apostar` numbers, as tickets.
std::vector<std::string> leConjuntosSerie(const std::vector<std::string>& linhas, int apostar);

// "Gerar" of the series: the matrix (whole file, header first) applied to every set in turn, the tickets
// going out on `progresso` (maximo = sets, progresso = sets done).
struct ResultadoSerie {
    bool cancelado = false;
    bool erro = false;
    std::string status;
};
ResultadoSerie fechamentoSerie(const std::vector<std::string>& conjuntos,
                               const std::vector<std::string>& matriz, int marcado, TesteFiltro* filtro,
                               const std::atomic<bool>& parado, ProgressoGeracao& progresso);

} // namespace kembra
