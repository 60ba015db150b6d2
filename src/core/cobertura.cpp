/*
 * Checks and builds covering designs ("matrices"): ticket lists over positions 1..v where every
 * m-set of positions is met in at least t positions by enough tickets, as counted by
 * contaCoberturas against lambda. confereCobertura walks all C(v,m) m-sets by lexicographic rank,
 * in blocks that worker threads claim from an atomic counter, and counts the short ones.
 * gravaMatrizConferida writes a list only after that check finds no short set. gravaCobertura and
 * recusaFechamentoComoMatriz route generated lists and closures through the same check.
 * geraCobertura builds a list greedily. Binomials come from a saturating table built once.
 */
#include "cobertura.h"

#include "matriz.h"

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>
#include <thread>

namespace kembra {

const char* const kMensagemErroGravarCobertura = "Erro ao gravar a matriz. Verifique";

namespace {

// Saturation marker: a binomial or product that would pass 64 bits is pinned here and read as "too
// large to enumerate".
constexpr std::uint64_t kSaturado = std::numeric_limits<std::uint64_t>::max();

// Pascal's triangle up to n = 100, built once on the first call. A sum that would overflow is
// pinned at kSaturado, and any later sum involving a saturated entry stays saturated.
const std::array<std::array<std::uint64_t, 101>, 101>& tabelaBinomial() {
    static const auto t = [] {
        std::array<std::array<std::uint64_t, 101>, 101> b{};
        for (int n = 0; n <= 100; ++n) {
            b[n][0] = 1;
            for (int r = 1; r <= n; ++r) {
                // Row n-1 has no entry r when r == n, so that term is taken as 0.
                const std::uint64_t a = b[n - 1][r - 1], c = r <= n - 1 ? b[n - 1][r] : 0;
                b[n][r] = (a > kSaturado - c) ? kSaturado : a + c;
            }
        }
        return b;
    }();
    return t;
}

std::string texto(std::uint64_t n) {
    return std::to_string(n);
}

// The m-set of lexicographic 0-based rank r over 1..v, as ascending positions.
std::vector<int> conjuntoDoPosto(std::uint64_t r, int v, int m) {
    // Unranks by skipping whole blocks: when x is chosen next, C(v−x, m−i−1) sets share that
    // prefix. For v=5, m=2, r=4, x=1's block of 4 is skipped, leaving r=0 at x=2; then 3 is taken,
    // giving {2,3}.
    std::vector<int> pos(static_cast<std::size_t>(m));
    int x = 1;
    for (int i = 0; i < m; ++i) {
        for (;;) {
            const std::uint64_t c = binomial64(v - x, m - i - 1);
            if (r < c) break;
            r -= c;
            ++x;
        }
        pos[static_cast<std::size_t>(i)] = x++;
    }
    return pos;
}

} // namespace

ParametrosMatriz parametrosDoCriterio(const TCriterio& c) {
    // Fixed numbers are taken out of every size except premios: apostar 20, marcado 10, fixo 2
    // give v 18, k 8.
    return {c.apostar - c.fixo, c.marcado - c.fixo, c.garantia - c.fixo, c.condicao - c.fixo, c.premios};
}

std::string nomeArquivoMatriz(const ParametrosMatriz& p) {
    // fixo is set to 0 so nomeMatriz names the already reduced parameters without lowering them
    // again.
    TCriterio c;
    c.apostar = p.v;
    c.marcado = p.k;
    c.garantia = p.t;
    c.condicao = p.m;
    c.fixo = 0;
    c.premios = p.lambda;
    return nomeMatriz(c);
}

std::uint64_t binomial64(int n, int r) {
    // Out-of-range arguments, including n beyond the 100-row table, yield 0.
    if (n < 0 || r < 0 || r > n || n > 100) return 0;
    return tabelaBinomial()[static_cast<std::size_t>(n)][static_cast<std::size_t>(r)];
}

// Counts the m-sets that one k-ticket meets in t or more positions: the sum over j from t to m of
// C(k,j)·C(v−k,m−j). For v=6, k=3, t=2, m=3 this is 3·3 + 1·1 = 10.
std::uint64_t coberturaPorBilhete(const ParametrosMatriz& p) {
    std::uint64_t c = 0;
    for (int j = p.t; j <= p.m; ++j) {
        const std::uint64_t a = binomial64(p.k, j), b = binomial64(p.v - p.k, p.m - j);
        // The division test catches a product overflow before it happens and saturates instead.
        if (a != 0 && b > kSaturado / a) return kSaturado;
        c = (a * b > kSaturado - c) ? kSaturado : c + a * b;
    }
    return c;
}

std::string linhaMatriz(const Mascara& bilhete) {
    return std::string(apara(textoDe(bilhete)));
}

std::vector<std::string> conteudoArquivoMatriz(const std::vector<Mascara>& lista) {
    std::vector<std::string> r;
    r.reserve(lista.size() + 1);
    // The header line holds the ticket count, which contagemDoCabecalho reads back in
    // leLinhasMatriz.
    r.push_back(texto(lista.size()) + " Gerado pelo KEMBRA");
    for (const auto& b : lista)
        r.push_back(linhaMatriz(b));
    return r;
}

LeituraMatriz leLinhasMatriz(const std::vector<std::string>& linhas, int v, int k) {
    LeituraMatriz r;
    // Only the first line is taken as a header; the ticket lines start at the second.
    if (!linhas.empty()) r.cabecalho = contagemDoCabecalho(linhas.front());
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        const auto indices = leIndices(linhas[i]);
        Mascara b;
        // A line is accepted only with exactly k indices, each in 1..v and none repeated; blank
        // lines are dropped without counting as ignored.
        bool ok = indices && static_cast<int>(indices->size()) == k;
        if (ok)
            for (int x : *indices) {
                if (x < 1 || x > v || b.tem(x)) {
                    ok = false;
                    break;
                }
                b.marca(x);
            }
        if (ok)
            r.bilhetes.push_back(b);
        else if (!apara(linhas[i]).empty())
            ++r.ignoradas;
    }
    return r;
}

std::string avisoCabecalho(const LeituraMatriz& l) {
    // Silent when there is no header or its count matches the tickets read.
    if (!l.cabecalho || static_cast<std::uint64_t>(*l.cabecalho) == l.bilhetes.size()) return {};
    return "O cabeçalho da matriz indica " + std::to_string(*l.cabecalho) + " bilhete(s), mas o arquivo tem " +
           texto(l.bilhetes.size()) + ".";
}

ConferenciaCobertura confereCobertura(const std::vector<Mascara>& lista, const ParametrosMatriz& p,
                                      const std::atomic<bool>* parado, unsigned threads) {
    ConferenciaCobertura r;
    // Parameters outside these ranges return before any set is counted.
    if (p.v < 1 || p.v > 100 || p.m < 0 || p.m > p.v || p.t < 0 || p.lambda < 1) return r;
    r.conjuntos = binomial64(p.v, p.m);
    // Beyond 64 bits no enumeration could ever finish.
    if (r.conjuntos == kSaturado) {
        r.curtos = kSaturado;
        return r;
    }
    // Zero threads means one per hardware thread, at least 1; fewer than 50000 sets run on the
    // calling thread.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    if (r.conjuntos < 50000) threads = 1;
    // Up to 16 blocks per thread balance the load, never more blocks than sets.
    const std::uint64_t blocos = std::min<std::uint64_t>(r.conjuntos, std::uint64_t{threads} * 16);
    std::atomic<std::uint64_t> proximo{0}, curtos{0};
    std::atomic<bool> interrompida{false};
    std::mutex trava;
    std::uint64_t postoExemplo = kSaturado;

    const auto trabalha = [&] {
        for (;;) {
            const std::uint64_t b = proximo.fetch_add(1);
            if (b >= blocos) return;
            // The first conjuntos % blocos blocks get one extra set: 10 sets in 4 blocks give
            // ranks 0..3, 3..6, 6..8 and 8..10 (end exclusive).
            const std::uint64_t de = r.conjuntos / blocos * b + std::min(b, r.conjuntos % blocos);
            const std::uint64_t ate = de + r.conjuntos / blocos + (b < r.conjuntos % blocos ? 1 : 0);
            // Each block unranks its first set once, then steps with proximaCombinacao; `ultimo`
            // is carried across the block's calls to contaCoberturas.
            std::vector<int> pos = conjuntoDoPosto(de, p.v, p.m);
            std::size_t ultimo = 0;
            std::uint64_t meus = 0;
            for (std::uint64_t posto = de; posto < ate; ++posto) {
                // The stop flag is read only every 4096 ranks to keep its cost low.
                if ((posto & 4095) == 0 && parado && parado->load(std::memory_order_relaxed)) {
                    interrompida = true;
                    return;
                }
                if (contaCoberturas(mascaraDasPosicoes<Mascara>(pos), lista, p.t, p.lambda, ultimo) <
                    p.lambda) {
                    // Ranks rise within a block, so only the block's first short set takes the
                    // lock, and the minimum over blocks is the smallest short rank overall.
                    if (meus++ == 0) {
                        const std::lock_guard<std::mutex> l(trava);
                        postoExemplo = std::min(postoExemplo, posto);
                    }
                }
                proximaCombinacao(pos, p.v);
            }
            // A block interrupted mid-way returns before adding its count; completa is then false
            // anyway.
            curtos += meus;
        }
    };
    if (threads == 1) {
        trabalha();
    } else {
        std::vector<std::thread> ts;
        for (unsigned i = 0; i < threads; ++i)
            ts.emplace_back(trabalha);
        for (auto& t : ts)
            t.join();
    }
    r.interrompida = interrompida;
    r.curtos = curtos;
    if (postoExemplo != kSaturado)
        r.exemplo = linhaMatriz(mascaraDasPosicoes<Mascara>(conjuntoDoPosto(postoExemplo, p.v, p.m)));
    r.completa = !r.interrompida && r.curtos == 0;
    return r;
}

std::string motivoRecusa(const ConferenciaCobertura& c, const ParametrosMatriz& p) {
    // Checks run in order: complete, interrupted, unverifiable (no sets or too many), then the
    // count of short sets.
    if (c.completa) return {};
    if (c.interrompida) return "Matriz não gravada: a conferência da garantia foi interrompida.";
    if (c.conjuntos == 0 || c.curtos == kSaturado)
        return "Matriz não gravada: não é possível conferir a garantia destes parâmetros.";
    std::string s = "Matriz não gravada: " + texto(c.curtos) + " de " + texto(c.conjuntos) +
                    " conjuntos de " + texto(static_cast<std::uint64_t>(p.m)) + " posições sem " +
                    texto(static_cast<std::uint64_t>(p.lambda)) + " bilhete(s) com " +
                    texto(static_cast<std::uint64_t>(p.t)) + " acerto(s)";
    if (!c.exemplo.empty()) s += " (por exemplo " + c.exemplo + ")";
    return s + ".";
}

GravacaoConferida gravaMatrizConferida(const std::vector<Mascara>& lista, const ParametrosMatriz& p,
                                       const GravaLinhas& grava, const std::atomic<bool>* parado) {
    GravacaoConferida r;
    // Coverage is verified before grava is called, so an incomplete list is never written.
    const ConferenciaCobertura c = confereCobertura(lista, p, parado);
    if (!c.completa) {
        r.fim = GravacaoConferida::Fim::Recusada;
        r.motivo = motivoRecusa(c, p);
        return r;
    }
    try {
        if (!grava(conteudoArquivoMatriz(lista))) r.fim = GravacaoConferida::Fim::FalhaEscrita;
    } catch (const MatrizGuardadaMenor& m) {
        r.fim = GravacaoConferida::Fim::Recusada;
        r.motivo = "A matriz guardada já tem " + std::to_string(m.bilhetes) + " bilhete(s).";
    }
    return r;
}

std::optional<std::string> recusaFechamentoComoMatriz(const std::vector<std::string>& fechamento,
                                                      const TCriterio& criterio,
                                                      const std::vector<std::string>& tabelavariaveis,
                                                      const std::atomic<bool>* parado) {
    const ParametrosMatriz p = parametrosDoCriterio(criterio);
    const auto conteudo = conteudoMatriz(fechamento, mapaindices(tabelavariaveis), p.k);
    // No refusal is returned when the closure yields no matrix content.
    if (!conteudo) return std::nullopt;
    const LeituraMatriz l = leLinhasMatriz(*conteudo, p.v, p.k);
    const ConferenciaCobertura c = confereCobertura(l.bilhetes, p, parado);
    if (c.completa && l.ignoradas == 0) return std::nullopt;
    // Full coverage with some lines rejected while reading still refuses the save.
    if (c.completa) return "Matriz não gravada: há bilhetes com números repetidos.";
    std::string motivo = motivoRecusa(c, p);
    // The verification sums prizes, so it may read 100 % where a matrix (λ distinct tickets) falls short.
    if (p.lambda > 1 && !c.interrompida && c.curtos != kSaturado && c.conjuntos != 0)
        motivo += " A verificação soma prêmios (um bilhete com mais de " + texto(static_cast<std::uint64_t>(p.t)) +
                  " acertos vale vários prêmios); uma matriz guardada exige " +
                  texto(static_cast<std::uint64_t>(p.lambda)) + " bilhetes distintos com pelo menos " +
                  texto(static_cast<std::uint64_t>(p.t)) + " acertos em cada conjunto.";
    return motivo;
}

Mascara bilheteContendo(const std::vector<int>& S, int v, int k, Aleatorio& rng) {
    Mascara b;
    const int m = static_cast<int>(S.size());
    // k ≤ |S|: a partial Fisher–Yates shuffle picks k random members of S. Otherwise all of S is
    // marked and k−|S| random numbers outside it are added; for S={1,2,3}, v=10, k=5, two are
    // drawn from 4..10.
    if (k <= m) {
        std::vector<int> s = S;
        for (int i = 0; i < k; ++i) {
            std::swap(s[static_cast<std::size_t>(i)], s[static_cast<std::size_t>(rng.entre(i, m - 1))]);
            b.marca(s[static_cast<std::size_t>(i)]);
        }
        return b;
    }
    std::vector<int> fora;
    for (int x : S)
        b.marca(x);
    for (int x = 1; x <= v; ++x)
        if (!b.tem(x)) fora.push_back(x);
    const int resto = static_cast<int>(fora.size());
    // `i < resto` stops early when v has too few numbers outside S to reach k.
    for (int i = 0; i < k - m && i < resto; ++i) {
        std::swap(fora[static_cast<std::size_t>(i)], fora[static_cast<std::size_t>(rng.entre(i, resto - 1))]);
        b.marca(fora[static_cast<std::size_t>(i)]);
    }
    return b;
}

Mascara bilheteAleatorio(int v, int k, Aleatorio& rng) {
    std::vector<int> todos(static_cast<std::size_t>(v));
    for (int i = 0; i < v; ++i)
        todos[static_cast<std::size_t>(i)] = i + 1;
    return bilheteContendo(todos, v, k, rng);
}

ParametrosMatriz normalizaCobertura(ParametrosMatriz p) {
    // Brings the parameters into the generator's range, v up to 31, and keeps t ≤ k−1 and k < m ≤
    // v. For v=10, k=12, t=11, m=5 this gives k 9, t 8, m 10; lambda is forced to 1.
    p.v = std::clamp(p.v, 3, 31);
    p.k = std::clamp(p.k, 2, 30);
    p.t = std::clamp(p.t, 1, 30);
    p.m = std::clamp(p.m, 2, 30);
    if (p.k > p.v - 1) p.k = p.v - 1;
    if (p.t >= p.k - 1) p.t = p.k - 1;
    if (p.k >= p.m) p.m = p.k + 1;
    if (p.m > p.v) p.m = p.v;
    if (p.k >= p.m) p.m = p.k + 1;
    p.t = std::max(p.t, 1);
    p.lambda = 1;
    return p;
}

ResultadoCobertura geraCobertura(const ParametrosMatriz& p, Aleatorio& rng, const std::atomic<bool>& parado,
                                 ProgressoCobertura* progresso) {
    ResultadoCobertura r;
    // Greedy pass over all m-sets in lexicographic order from {1..m}, after one random ticket:
    // each set that no ticket meets in t positions gets a new ticket built around it.
    r.tamanhoMaximo = binomial64(p.v, p.m);
    r.bilhetes.push_back(bilheteAleatorio(p.v, p.k, rng));
    std::vector<int> S(static_cast<std::size_t>(p.m));
    for (int i = 0; i < p.m; ++i)
        S[static_cast<std::size_t>(i)] = i + 1;
    std::uint64_t i = 0;
    do {
        if (parado.load(std::memory_order_relaxed)) {
            r.parado = true;
            break;
        }
        const Mascara s = mascaraDasPosicoes<Mascara>(S);
        // The scan runs from the first ticket and stops at the first one that covers.
        const bool coberto = std::any_of(r.bilhetes.begin(), r.bilhetes.end(),
                                         [&](const Mascara& b) { return acertos(s, b) >= p.t; });
        if (!coberto) r.bilhetes.push_back(bilheteContendo(S, p.v, p.k, rng));
        // Progress is published every 1000 sets; at the end indice is the total when finished, or
        // the sets seen when stopped.
        if (progresso && (++i % 1000 == 0)) {
            progresso->indice = i;
            progresso->bilhetes = r.bilhetes.size();
        }
    } while (proximaCombinacao(S, p.v));
    if (progresso) {
        progresso->indice = r.parado ? i : r.tamanhoMaximo;
        progresso->bilhetes = r.bilhetes.size();
    }
    return r;
}

GravacaoCobertura gravaCobertura(const ResultadoCobertura& r, const ParametrosMatriz& p,
                                 std::uint64_t menorMatriz, const GravaLinhas& grava,
                                 const std::atomic<bool>* parado) {
    GravacaoCobertura g;
    // Nothing is written when generation was stopped or when the list is not smaller than the
    // stored matrix (menorMatriz 0 meaning there is none).
    if (r.parado) return g;
    if (menorMatriz != 0 && r.bilhetes.size() >= menorMatriz) return g;
    const GravacaoConferida c = gravaMatrizConferida(r.bilhetes, p, grava, parado);
    g.gravada = c.fim == GravacaoConferida::Fim::Gravada;
    if (c.fim == GravacaoConferida::Fim::Recusada) g.mensagem = c.motivo;
    if (c.fim == GravacaoConferida::Fim::FalhaEscrita) g.mensagem = kMensagemErroGravarCobertura;
    return g;
}

} // namespace kembra
