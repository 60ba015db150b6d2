// Coverings of m-sets of positions: the independent check every matrix passes before it is written, the
// matrix file lines, and the generator of matrices whose condition exceeds the ticket size.
#pragma once

#include "aleatorio.h"
#include "bilhete.h"
#include "validacao.h"

#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

// A matrix in positional form: v positions, tickets of k, at least t shared with every m-set, λ times.
struct ParametrosMatriz {
    int v = 0;
    int k = 0;
    int t = 0;
    int m = 0;
    int lambda = 1;
    friend bool operator==(const ParametrosMatriz&, const ParametrosMatriz&) = default;
};

// The reduced criterion of a closure (n = apostar - fixo, ...).
ParametrosMatriz parametrosDoCriterio(const TCriterio& c);
// "Matriz_v_k_t_m[_λ].txt".
std::string nomeArquivoMatriz(const ParametrosMatriz& p);

// A ticket of up to 64 positions for the hot loops of the compactor and the optimiser (bit i = position i+1).
using Mascara64 = std::uint64_t;
inline int acertos(Mascara64 a, Mascara64 b) {
    return std::popcount(a & b);
}
inline void marcaPosicao(Mascara& m, int x) {
    m.marca(x);
}
inline void marcaPosicao(Mascara64& m, int x) {
    m |= Mascara64{1} << (x - 1);
}
template <class M> M mascaraDasPosicoes(const std::vector<int>& pos) {
    M s{};
    for (int x : pos)
        marcaPosicao(s, x);
    return s;
}
inline Mascara64 mascara64(const Mascara& m) {
    return m.lo;
}
inline Mascara mascara128(Mascara64 m) {
    return Mascara{m, 0};
}

// Tickets of `lista` sharing at least t positions with S, counted up to λ. The scan starts at the ticket
// that covered the previous set (`ultimo`), since neighbouring sets are mostly covered by the same tickets.
template <class M>
int contaCoberturas(const M& S, const std::vector<M>& lista, int t, int lambda, std::size_t& ultimo) {
    const std::size_t n = lista.size(), inicio = ultimo;
    int conta = 0;
    for (std::size_t j = 0; j < n; ++j) {
        std::size_t i = inicio + j;
        if (i >= n) i -= n;
        if (acertos(S, lista[i]) >= t) {
            if (conta == 0) ultimo = i;
            if (++conta >= lambda) break;
        }
    }
    return conta;
}

// C(n, r) for n up to 100, saturated at the largest 64-bit value; 0 when r < 0 or r > n.
std::uint64_t binomial64(int n, int r);
// m-sets one ticket covers: sum over j = t..m of C(k, j) C(v - k, m - j).
std::uint64_t coberturaPorBilhete(const ParametrosMatriz& p);

// A ticket line of a matrix file: positions ascending, two digits, single blanks.
std::string linhaMatriz(const Mascara& bilhete);
// The whole file: header (count + " Gerado pelo KEMBRA"), then one line per ticket.
std::vector<std::string> conteudoArquivoMatriz(const std::vector<Mascara>& lista);

// The tickets of a matrix file (header first). A line that is not k distinct positions of 1..v is skipped.
struct LeituraMatriz {
    std::vector<Mascara> bilhetes;
    std::size_t ignoradas = 0;
    std::optional<std::int64_t> cabecalho; // the count the header declares, when it holds one
};
LeituraMatriz leLinhasMatriz(const std::vector<std::string>& linhas, int v, int k);
// "O cabeçalho ... indica 5 bilhete(s), mas o arquivo tem 7." when the header's count is not the tickets
// read; empty when they agree or the header holds no count. The tickets read are what counts.
std::string avisoCabecalho(const LeituraMatriz& l);

// Every m-set of 1..v against the list, on every core. `curtos` counts the m-sets with fewer than λ
// tickets sharing at least t positions; `exemplo` is one of them as text.
struct ConferenciaCobertura {
    bool completa = false;
    bool interrompida = false;
    std::uint64_t conjuntos = 0;
    std::uint64_t curtos = 0;
    std::string exemplo;
};
ConferenciaCobertura confereCobertura(const std::vector<Mascara>& lista, const ParametrosMatriz& p,
                                      const std::atomic<bool>* parado = nullptr, unsigned threads = 0);
// Why a list that failed the check is not written; empty when it passed.
std::string motivoRecusa(const ConferenciaCobertura& c, const ParametrosMatriz& p);

// The check, then `grava` with the file lines (which must replace the file all or nothing).
struct GravacaoConferida {
    enum class Fim { Gravada, Recusada, FalhaEscrita };
    Fim fim = Fim::Gravada;
    std::string motivo; // the refusal, when refused
};
using GravaLinhas = std::function<bool(const std::vector<std::string>&)>;
// Thrown by a writer that finds, just before replacing, a stored matrix no larger than the new one (another
// run wrote it meanwhile): the save is refused, not failed.
struct MatrizGuardadaMenor {
    std::uint64_t bilhetes = 0;
};
GravacaoConferida gravaMatrizConferida(const std::vector<Mascara>& lista, const ParametrosMatriz& p,
                                       const GravaLinhas& grava, const std::atomic<bool>* parado = nullptr);

// The library's own saves (closure as matrix): the reason the closure must not be stored, or nothing when
// it covers every m-set or does not map to indices at all (the library then reports that itself).
std::optional<std::string> recusaFechamentoComoMatriz(const std::vector<std::string>& fechamento,
                                                      const TCriterio& criterio,
                                                      const std::vector<std::string>& tabelavariaveis,
                                                      const std::atomic<bool>* parado = nullptr);

// A ticket of k positions holding as much of the m-set S as fits: S plus random positions when k > m,
// k random positions of S otherwise.
Mascara bilheteContendo(const std::vector<int>& S, int v, int k, Aleatorio& rng);
// k positions of 1..v drawn uniformly.
Mascara bilheteAleatorio(int v, int k, Aleatorio& rng);

// ---- Generator for a condition above the ticket size ----

// Limits of the fields: v 3..31, k 2..30, t 1..30, m 2..30.
ParametrosMatriz normalizaCobertura(ParametrosMatriz p);

struct ProgressoCobertura {
    std::atomic<std::uint64_t> indice{0};   // m-sets examined
    std::atomic<std::uint64_t> bilhetes{0}; // "Combinações:"
};
struct ResultadoCobertura {
    std::vector<Mascara> bilhetes;
    std::uint64_t tamanhoMaximo = 0; // C(v, m)
    bool parado = false;
};
// One random ticket, then a ticket drawn from every m-set (lexicographic order) that no ticket covers yet.
ResultadoCobertura geraCobertura(const ParametrosMatriz& p, Aleatorio& rng, const std::atomic<bool>& parado,
                                 ProgressoCobertura* progresso = nullptr);

extern const char* const kMensagemErroGravarCobertura; // "Erro ao gravar a matriz. Verifique"

// Writes when not stopped and either nothing is stored ("0") or the new count is smaller. The message is
// empty after a write or when nothing was due; otherwise it says why the matrix was not written.
struct GravacaoCobertura {
    bool gravada = false;
    std::string mensagem;
};
// `parado` raised during the check before writing leaves the matrix unwritten.
GravacaoCobertura gravaCobertura(const ResultadoCobertura& r, const ParametrosMatriz& p,
                                 std::uint64_t menorMatriz, const GravaLinhas& grava,
                                 const std::atomic<bool>* parado = nullptr);

} // namespace kembra
