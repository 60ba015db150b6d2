/*
 * Checks whether a closure, a list of ticket lines, meets its criterion over every draw: the fixed
 * numbers plus each condicaoVariavel-subset of the variable numbers, with line prizes summed until
 * they reach premios. testagarantia runs the exact count through executa and Verificador.
 * Verificador either scans lines per draw or sums on a subset index, split into ranked blocks
 * across threads, or on one thread in order when completion adds a ticket for each uncovered draw.
 * planejaVerificacao estimates the run time first, and amostraGarantia tests a seeded random
 * sample instead, with a 99% Wilson interval. Workers share ProgressoVerificacao's atomic counters
 * and locked ticket list; every entry point calls confereEntrada first, which the Verificador
 * constructor relies on.
 */
#include "verificacao.h"

#include "custo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <type_traits>

namespace kembra {

const char* const kMensagemFechamentoVazio = "Gere antes algum fechamento para poder testar a margem.";
const char* const kMensagemVerificarOutros =
    "Se a matriz foi criada pelo KEMBRA então ela está 100% coberta para a garantia pretendida. Não há "
    "necessidade de realizar o teste da garantia.";
const char* const kStatusFinalizando = "Finalizando. Aguarde!";

namespace {

// textoSendo(10, 924, 3) reads "10. Sendo 3 não fechados em 924 sorteios não repetidos.".
std::string textoSendo(std::size_t linhas, std::uint64_t total, std::uint64_t naoFechados) {
    return std::to_string(linhas) + ". Sendo " + std::to_string(naoFechados) + " não fechados em " +
           std::to_string(total) + " sorteios não repetidos.";
}

} // namespace

std::string ProgressoVerificacao::textoParcial() const {
    // Not-closed first: the workers add to the total before it, so it never exceeds the total read after.
    const std::uint64_t nao = naoFechados.load();
    return textoSendo(linhas.load(), total.load(), nao);
}

// Loads not-covered before total, for the same reason as textoParcial. amostra is the requested
// sample size.
std::string ProgressoVerificacao::textoParcialAmostragem(std::uint64_t amostra) const {
    const std::uint64_t nao = naoFechados.load();
    return "Amostragem: " + agrupaMilhares(std::to_string(total.load())) + " de " +
           agrupaMilhares(std::to_string(amostra)) + " sorteios, " + agrupaMilhares(std::to_string(nao)) +
           " não cobertos.";
}

// Tickets from completion are queued under the mutex. retira swaps the whole queue out, so each
// ticket is handed over once and the queue is left empty.
void ProgressoVerificacao::publica(std::string bilhete) {
    std::lock_guard lock(mutex_);
    novos_.push_back(std::move(bilhete));
}

std::vector<std::string> ProgressoVerificacao::retira() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> r;
    r.swap(novos_);
    return r;
}

// The number of draws, C(variaveis, condicaoVariavel), used as the progress maximum. A count that
// inteiro32 rejects gives 0.
std::int64_t maximoVerificacao(const TCriterio& c) {
    try {
        return inteiro32(combinacao(c.variaveis(), c.condicaoVariavel()));
    } catch (const ErroArquitetura32&) {
        return 0;
    }
}

RelatorioVerificacao relatorioVerificacao(std::size_t linhas, std::uint64_t total, std::uint64_t cobertos,
                                          int premios, int garantia, bool filtroAtivo, std::size_t descartes,
                                          bool interrompido) {
    RelatorioVerificacao r;
    // The share is computed in long double; a total of 0 counts as 0%. Example: 924 covered of 924
    // gives 100.000000 and a guarantee.
    const long double pct =
        total == 0 ? 0.0L : static_cast<long double>(cobertos) / static_cast<long double>(total) * 100.0L;
    const std::string pctTexto = formataDecimal(static_cast<double>(pct), 6);
    const std::string filtro = "              Total eliminado pelo filtro: " + std::to_string(descartes);
    if (premios == 1) {
        // For a single prize the text counts not-closed draws, total - cobertos.
        r.texto = textoSendo(linhas, total, total - cobertos);
        if (filtroAtivo) {
            r.texto += filtro;
        } else if (!interrompido) {
            r.texto += " " + pctTexto + "% fechado aproximadamente";
            r.garantido = pct >= 100.0L;
        }
    } else {
        r.texto = std::to_string(linhas) + ". Cobertura " + std::to_string(cobertos) + " em " +
                  std::to_string(total) + " sorteios não repetidos.";
        if (filtroAtivo) {
            r.texto += filtro;
        } else if (!interrompido && cobertos > 0) {
            r.texto += " " + pctTexto + "% aproximadamente para garantir " + std::to_string(premios) +
                       " acerto(s) de " + std::to_string(garantia) + " ponto(s).";
            r.garantido = pct >= 100.0L;
        }
    }
    // A stopped run (Parar, or a long run the player declined) proves nothing either way.
    if (interrompido && !filtroAtivo)
        r.texto += " " + std::string(kVerificacaoInterrompida);
    else if (!r.garantido)
        r.texto += " Impossível garantir " + std::to_string(premios) + " acerto(s) de " +
                   std::to_string(garantia) + " ponto(s).";
    return r;
}

namespace {

constexpr std::uint64_t kSatura = std::numeric_limits<std::uint64_t>::max();

// C(n, k) for n <= 100, saturated at kSatura.
class Binomiais {
public:
    Binomiais() {
        for (int n = 0; n <= 100; ++n) {
            c_[n][0] = 1;
            for (int k = 1; k <= n; ++k) {
                const std::uint64_t a = c_[n - 1][k - 1], b = c_[n - 1][k];
                c_[n][k] = a > kSatura - b ? kSatura : a + b;
            }
        }
    }
    std::uint64_t operator()(int n, int k) const {
        // Out-of-range k or negative n gives 0. desordena relies on this when fewer numbers remain
        // than positions to fill. n must not pass 100.
        return k < 0 || n < 0 || k > n ? 0 : c_[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
    }

private:
    std::array<std::array<std::uint64_t, 101>, 101> c_{};
};

// Built once on first call; a function-local static is initialised once even with several threads.
const Binomiais& binomiais() {
    static const Binomiais b;
    return b;
}

// Positions (1-based, ascending) of the k-subset of 1..n with the given lexicographic rank.
std::vector<int> desordena(std::uint64_t rank, int n, int k) {
    std::vector<int> pos(static_cast<std::size_t>(k));
    int x = 1;
    for (int i = 0; i < k; ++i, ++x) {
        for (;; ++x) {
            const std::uint64_t c = binomiais()(n - x, k - i - 1);
            if (rank < c) break;
            rank -= c;
        }
        pos[static_cast<std::size_t>(i)] = x;
    }
    return pos;
}

// Numbers of a well-formed ticket text, in text order; nullopt when it is not one.
std::optional<std::vector<int>> numerosDoTexto(std::string_view t) {
    std::vector<int> r;
    Mascara vistos;
    if (apara(t).empty()) return r;
    if (t.size() % 3 != 0) return std::nullopt;
    for (std::size_t p = 0; p < t.size(); p += 3) {
        const char a = t[p + 1], b = t[p + 2];
        if (t[p] != ' ' || a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
        const int n = a == '0' && b == '0' ? 100 : (a - '0') * 10 + (b - '0');
        if (vistos.tem(n)) return std::nullopt;
        vistos.marca(n);
        r.push_back(n);
    }
    return r;
}

// Up to 64 chosen numbers: one word, each chosen number on a bit of its own.
struct Palavra {
    std::uint64_t m = 0;
    void marca(int bit) { m |= std::uint64_t{1} << bit; }
    Palavra& operator|=(const Palavra& o) {
        m |= o.m;
        return *this;
    }
    friend Palavra operator|(Palavra a, const Palavra& b) { return a |= b; }
    friend int acertos(const Palavra& a, const Palavra& b) { return std::popcount(a.m & b.m); }
};

// More than 64 chosen numbers: the plain 1..100 mask.
struct Larga {
    Mascara m;
    void marca(int numero) { m.marca(numero); }
    Larga& operator|=(const Larga& o) {
        m |= o.m;
        return *this;
    }
    friend Larga operator|(Larga a, const Larga& b) { return a |= b; }
    friend int acertos(const Larga& a, const Larga& b) { return acertos(a.m, b.m); }
};

// Draws tested and draws not covered. Partial counts from blocks and batches are added together
// with soma.
struct Contagem {
    std::uint64_t total = 0;
    std::uint64_t naoFechados = 0;
    void soma(const Contagem& o) {
        total += o.total;
        naoFechados += o.naoFechados;
    }
};

// The verification on masks over the chosen numbers. Lines whose text is not a canonical ticket have
// their hits counted on the text, so every line gives what contaacertos gives.
template <class M> class Verificador {
public:
    // Expects input that passed confereEntrada: the parsed fixed text and variable entries are
    // dereferenced unchecked. linhas is held by reference, and completion appends to the caller's
    // vector.
    Verificador(const EntradaVerificacao& e, std::vector<std::string>& linhas, std::atomic<bool>& parado,
                ProgressoVerificacao& prog, Aleatorio& rng)
        : linhas_(linhas), parado_(parado), prog_(prog), rng_(rng) {
        const TCriterio& c = e.criterio;
        n_ = static_cast<int>(e.tabelavariaveis.size());
        k_ = c.condicaoVariavel();
        g_ = c.garantia;
        p_ = c.premios;
        marcado_ = c.marcado;
        completar_ = e.completar;

        const auto fixos = numerosDoTexto(" " + std::string(apara(e.fixos)));
        fixosTexto_ = std::string(apara(e.fixos));
        numerosFixos_ = *fixos;
        for (const auto& v : e.tabelavariaveis)
            numerosVar_.push_back(*numerosDoTexto(" " + v)->begin());
        tabela_ = e.tabelavariaveis;

        // bit_ maps each number 1..100 to its bit in M, with -1 for numbers not chosen, which are
        // then dropped from line masks. With Palavra, fixed {3, 9} and variable {1, 20} give bits
        // 0, 1, 2 and 3 in that order; with Larga each bit is the number itself.
        bit_.fill(-1);
        int proximo = 0;
        const auto escolhe = [&](int numero) {
            bit_[static_cast<std::size_t>(numero)] = std::is_same_v<M, Palavra> ? proximo++ : numero;
        };
        for (int x : numerosFixos_)
            escolhe(x);
        for (int x : numerosVar_)
            escolhe(x);
        for (int x : numerosFixos_)
            fixos_.marca(bit_[static_cast<std::size_t>(x)]);
        for (int x : numerosVar_) {
            M m;
            m.marca(bit_[static_cast<std::size_t>(x)]);
            var_.push_back(m);
        }

        // A line with a hits, for a above g, counts C(a, g) prizes, and any count up to g counts
        // 1, though varre ignores counts below g. With g 4, 6 hits give 15. falha_ marks counts
        // inteiro32 rejects; varre throws only if a draw reaches one.
        for (int acertos = 0; acertos <= 100; ++acertos) {
            const auto i = static_cast<std::size_t>(acertos);
            premio_[i] = 1;
            falha_[i] = false;
            if (acertos <= g_) continue;
            try {
                premio_[i] = inteiro32(combinacao(acertos, g_));
            } catch (const ErroArquitetura32&) {
                falha_[i] = true;
            }
        }

        // Index elements are dense, 0 upward, in the same fixed-then-variable order.
        elem_.fill(-1);
        int elemento = 0;
        for (int x : numerosFixos_)
            elem_[static_cast<std::size_t>(x)] = elemento++;
        for (int x : numerosVar_)
            elem_[static_cast<std::size_t>(x)] = elemento++;

        // One mask and one inexact flag per line, in line order. Completion tickets are appended
        // the same way, so indexes into linhas_ stay aligned.
        mascaras_.reserve(linhas_.size());
        inexata_.reserve(linhas_.size());
        for (const auto& l : linhas_)
            acrescentaMascara(l);
        // The index is filled only when usaIndice allows; otherwise the scan path is used
        // throughout.
        if (usaIndice(e)) {
            indice_.emplace(elemento, g_, static_cast<std::uint32_t>(p_));
            for (const auto& l : linhas_)
                acrescentaAoIndice(mascaraDe(l));
        }
    }

    bool algumaInexata() const { return inexatas_ > 0; }
    bool porIndice() const { return indice_.has_value(); }

    // The same run as percorre, each draw's prizes summed on the subset index. Draws come in runs that
    // differ only in their largest element: the rest of the sum is taken once per run.
    Contagem percorreIndice(std::vector<int> pos, std::uint64_t quantidade, const std::atomic<bool>& falhou) {
        // el holds the draw as ascending elements: 0..f-1 for the fixed numbers, then f + pos - 1
        // for each variable position.
        const auto k = static_cast<std::size_t>(k_);
        const auto f = numerosFixos_.size();
        const auto d = f + k;
        std::vector<int> el(d);
        for (std::size_t i = 0; i < f; ++i)
            el[i] = static_cast<int>(i);
        for (std::size_t i = 0; i < k; ++i)
            el[f + i] = static_cast<int>(f) + pos[i] - 1;
        const auto alvo = static_cast<std::uint64_t>(p_);
        // With no elements at all there is a single empty draw, counted directly on the index.
        if (d == 0) {
            const auto vazio = [&] { return indice_->conta(el.data(), 0, alvo) >= alvo; };
            return sorteios(
                pos, quantidade, falhou, vazio, [] {}, [](std::size_t) {});
        }
        IndiceSubconjuntos::Sequencia seq;
        const int prefixo = static_cast<int>(d - 1);
        int desde = 0; // first prefix element changed since the last preparation
        // Re-prepares the sequence only from the first prefix element that changed. When only the
        // last element moved, nothing is redone.
        const auto prepara = [&] {
            if (desde < prefixo) seq.prepara(*indice_, el.data(), prefixo, desde, alvo);
            desde = prefixo;
        };
        // Rewrites the elements from position m on and lowers desde to the first one changed.
        const auto avancou = [&](std::size_t m) {
            for (std::size_t j = m; j < k; ++j)
                el[f + j] = static_cast<int>(f) + pos[j] - 1;
            desde = std::min(desde, static_cast<int>(f + m));
        };
        seq.prepara(*indice_, el.data(), prefixo, 0, alvo);
        desde = prefixo;
        // With completion each draw is tested on its own, because a new ticket changes the index.
        // recontaBase refreshes the prepared sequence after a ticket is added.
        if (completar_ || k == 0) {
            const auto testa = [&] {
                prepara();
                return seq.conta(*indice_, el[d - 1], alvo) >= alvo;
            };
            const auto completou = [&] { seq.recontaBase(*indice_, alvo); };
            return sorteios(pos, quantidade, falhou, testa, completou, avancou);
        }

        // Without completion the index stays as it is: a whole run of the last position at once.
        const int ultimo = static_cast<int>(f) + n_ - 1;
        Contagem feito, pendente;
        for (std::uint64_t resta = quantidade; resta > 0;) {
            if (parado_.load(std::memory_order_relaxed) || falhou.load(std::memory_order_relaxed)) break;
            prepara();
            const int x = el[d - 1];
            // The draws from element x to ultimo share every earlier element, so their covered
            // count is taken in one call. With f 2 and n 10, ultimo is 11, and x 8 gives a run of
            // up to 4 draws, capped by what remains.
            const auto q =
                static_cast<int>(std::min<std::uint64_t>(resta, static_cast<std::uint64_t>(ultimo - x + 1)));
            const std::uint64_t cobertos = seq.cobertos(*indice_, x, q, alvo);
            pendente.total += static_cast<std::uint64_t>(q);
            pendente.naoFechados += static_cast<std::uint64_t>(q) - cobertos;
            // Runs can carry the batch past 4096, hence >= rather than the equality used in
            // sorteios.
            if (pendente.total >= 4096) publicaContagem(feito, pendente);
            resta -= static_cast<std::uint64_t>(q);
            // Moves the last position to the end of the run, so avanca then steps to the next
            // prefix.
            pos[k - 1] += q - 1;
            const int m = avanca(pos);
            if (m < 0) break;
            avancou(static_cast<std::size_t>(m));
        }
        publicaContagem(feito, pendente);
        return feito;
    }

    // Runs `quantidade` draws in lexicographic order from the subset `pos`, or until the subsets end.
    template <bool ComTexto>
    Contagem percorre(std::vector<int> pos, std::uint64_t quantidade, const std::atomic<bool>& falhou) {
        const auto k = static_cast<std::size_t>(k_);
        std::vector<M> prefixo(k + 1);
        prefixo[0] = fixos_;
        for (std::size_t i = 0; i < k; ++i)
            prefixo[i + 1] = prefixo[i] | var_[static_cast<std::size_t>(pos[i] - 1)];
        std::string sorteioTexto;
        const auto testa = [&] {
            // The draw text is cleared for each draw, so textoSorteio rebuilds it at most once per
            // draw and only when an inexact line needs it.
            sorteioTexto.clear();
            return varre<ComTexto>(prefixo[k], pos, sorteioTexto) >= p_;
        };
        const auto avancou = [&](std::size_t m) {
            for (std::size_t j = m; j < k; ++j)
                prefixo[j + 1] = prefixo[j] | var_[static_cast<std::size_t>(pos[j] - 1)];
        };
        return sorteios(
            pos, quantidade, falhou, testa, [] {}, avancou);
    }

    std::size_t acrescentados() const { return acrescentados_; }

    // Prizes of a draw given by its variable positions (bits 1..N); `pos` gets them ascending.
    template <bool ComTexto>
    std::int64_t premiosDoSorteio(const Mascara& posicoes, std::vector<int>& pos, std::string& texto) const {
        M d = fixos_;
        pos.clear();
        const auto junta = [&](std::uint64_t palavra, int base) {
            for (; palavra != 0; palavra &= palavra - 1) {
                const int p = base + std::countr_zero(palavra);
                d |= var_[static_cast<std::size_t>(p - 1)];
                pos.push_back(p);
            }
        };
        junta(posicoes.lo, 1);
        junta(posicoes.hi, 65);
        texto.clear();
        return varre<ComTexto>(d, pos, texto);
    }

    // A completion ticket for the draw unless the closure, grown so far, already gives its prizes.
    template <bool ComTexto> void completaSeDescoberto(const Mascara& posicoes) {
        std::vector<int> pos;
        std::string texto;
        if (premiosDoSorteio<ComTexto>(posicoes, pos, texto) < p_) completa(pos);
    }

    // Turns the positions back into numbers, adds the fixed numbers, and renders the result as
    // ticket text.
    std::string textoDoSorteio(const Mascara& posicoes) const {
        Mascara m;
        for (int x : numerosFixos_)
            m.marca(x);
        for (int p = 1; p <= n_; ++p)
            if (posicoes.tem(p)) m.marca(numerosVar_[static_cast<std::size_t>(p - 1)]);
        return textoDe(m);
    }

private:
    // The draws of a range in order: `testa` tells whether the current one is covered, `completou` follows a
    // completion ticket, `avancou(m)` follows a change of the positions from m on.
    template <class Testa, class Completou, class Avancou>
    Contagem sorteios(std::vector<int>& pos, std::uint64_t quantidade, const std::atomic<bool>& falhou,
                      Testa&& testa, Completou&& completou, Avancou&& avancou) {
        Contagem feito, pendente;
        // Ends after quantidade draws, after the last subset, when avanca returns -1, or when
        // either flag is seen set. The flags are checked on every draw.
        for (std::uint64_t i = 0; i < quantidade; ++i) {
            if (parado_.load(std::memory_order_relaxed) || falhou.load(std::memory_order_relaxed)) break;
            bool coberto = testa();
            if (!coberto && completar_) {
                completa(pos);
                completou();
                // After completion, the draw is counted as covered only when premios is 1.
                if (p_ == 1) coberto = true;
            }
            ++pendente.total;
            if (!coberto) ++pendente.naoFechados;
            // Progress is published every 4096 draws and once more for the remainder.
            if (pendente.total == 4096) publicaContagem(feito, pendente);
            const int m = avanca(pos);
            if (m < 0) break;
            avancou(static_cast<std::size_t>(m));
        }
        publicaContagem(feito, pendente);
        return feito;
    }

    // Next draw in lexicographic order; the first position that changed, or -1 after the last draw.
    int avanca(std::vector<int>& pos) const {
        // Finds the rightmost position below its maximum, n - (k - 1 - m), raises it, and makes
        // the later positions consecutive. With n 5, k 3, {1, 4, 5} becomes {2, 3, 4} and 0 is
        // returned. For k 0 it returns -1 at once, so only the empty draw is run.
        int m = k_ - 1;
        while (m >= 0 && pos[static_cast<std::size_t>(m)] == n_ - (k_ - 1 - m))
            --m;
        if (m < 0) return m;
        ++pos[static_cast<std::size_t>(m)];
        for (std::size_t j = static_cast<std::size_t>(m) + 1; j < static_cast<std::size_t>(k_); ++j)
            pos[j] = pos[j - 1] + 1;
        return m;
    }

    // The index counts exactly what the scan counts only when every line is a canonical ticket and no
    // prize of a draw can fail its 32-bit conversion; within the budget it is taken when it pays.
    bool usaIndice(const EntradaVerificacao& e) const {
        // A forced scan, or any line that must be counted on its text, rules the index out.
        if (e.caminho == CaminhoContagem::varredura || inexatas_ > 0) return false;
        const int universo = static_cast<int>(numerosFixos_.size() + numerosVar_.size());
        const int d = static_cast<int>(numerosFixos_.size()) + k_;
        // The index also needs an exact count for this draw size and a memory size within
        // orcamentoIndice.
        if (!indiceExato(d, g_, p_) ||
            IndiceSubconjuntos::bytes(universo, g_, static_cast<std::uint32_t>(p_)) > e.orcamentoIndice)
            return false;
        if (e.caminho == CaminhoContagem::indice) return true;
        const std::uint64_t sorteios = IndiceSubconjuntos::binomial(n_, k_);
        std::size_t linhas = linhas_.size();
        if (completar_) {
            // Completion grows the closure to at least the draws over the most draws one ticket covers.
            const int f = static_cast<int>(numerosFixos_.size());
            const int kv = std::clamp(marcado_ - f, 0, n_);
            long double cobre = 0;
            // cobre sums, over the hit counts a ticket can share with a draw, the number of draws
            // one ticket of marcado numbers reaches at the guarantee. Dividing the draw count by
            // it gives the smallest closure completion can leave.
            for (int acertos = std::max(0, g_ - f); acertos <= std::min(kv, k_); ++acertos)
                cobre += static_cast<long double>(IndiceSubconjuntos::binomial(kv, acertos)) *
                         static_cast<long double>(IndiceSubconjuntos::binomial(n_ - kv, k_ - acertos));
            if (cobre >= 1)
                linhas =
                    std::max(linhas, static_cast<std::size_t>(static_cast<long double>(sorteios) / cobre));
        }
        // indicePaga makes the final choice from the expected line count, the draw count, the draw
        // size, g and marcado.
        return indicePaga(linhas, sorteios, d, g_, marcado_);
    }

    void acrescentaAoIndice(const Mascara& m) {
        // Fixed numbers come first among the elements: sorted again.
        Elementos el = elementosDe(m, elem_);
        std::sort(el.v.begin(), el.v.begin() + el.n);
        indice_->acrescenta(el.data(), el.n);
    }

    void acrescentaMascara(const std::string& l) {
        // Numbers outside the chosen ones are dropped from the mask. The line is inexact when its
        // mask's canonical text differs from the line, and varre<true> then counts it on its text
        // with contaacertos.
        const Mascara m = mascaraDe(l);
        M mm;
        for (int x = 1; x <= 100; ++x)
            if (m.tem(x) && bit_[static_cast<std::size_t>(x)] >= 0)
                mm.marca(bit_[static_cast<std::size_t>(x)]);
        mascaras_.push_back(mm);
        const bool inexata = textoDe(m) != l;
        inexata_.push_back(inexata);
        inexatas_ += inexata;
    }

    // The draw as text, built only when a line must be counted on its text.
    const std::string& textoSorteio(const std::vector<int>& pos, std::string& s) const {
        // A non-empty s means this draw's text has already been built; callers clear s for each
        // new draw.
        if (!s.empty()) return s;
        std::string corpo = fixosTexto_;
        for (int p : pos) {
            if (!corpo.empty()) corpo += ' ';
            corpo += tabela_[static_cast<std::size_t>(p - 1)];
        }
        s = " " + corpo;
        return s;
    }

    // Newest line first, stopping as soon as the prizes reach `premios`: a draw is covered exactly then.
    // The prizes counted so far.
    template <bool ComTexto>
    std::int64_t varre(const M& d, const std::vector<int>& pos, std::string& sorteioTexto) const {
        const auto acertosDe = [&](std::size_t i) {
            if constexpr (ComTexto) {
                // Only the ComTexto instantiation has this branch; the false one always uses the
                // masks.
                if (inexata_[i]) return contaacertos(textoSorteio(pos, sorteioTexto), linhas_[i]);
            }
            return acertos(mascaras_[i], d);
        };
        const std::size_t n = mascaras_.size();
        if (p_ == 1) {
            // Any line reaching the guarantee is a prize, and one prize is enough.
            for (std::size_t i = n; i-- > 0;) {
                const int e = acertosDe(i);
                if (e >= g_) {
                    // The exception leaves the whole count. In threaded runs emBlocos stops the
                    // other workers and passes it on to the caller.
                    if (falha_[static_cast<std::size_t>(e)]) throw ErroArquitetura32();
                    return 1;
                }
            }
            return 0;
        }
        std::int64_t premios = 0;
        for (std::size_t i = n; i-- > 0;) {
            const int e = acertosDe(i);
            if (e < g_) continue;
            if (falha_[static_cast<std::size_t>(e)]) throw ErroArquitetura32();
            premios += premio_[static_cast<std::size_t>(e)];
            // Stops once the target is reached, so the value returned can be less than the full
            // sum.
            if (premios >= p_) return premios;
        }
        return premios;
    }

    // A ticket holding the draw: its numbers in draw order (fixed first), cut or padded with variable
    // numbers to `marcado`. With fewer than `marcado` chosen numbers the ticket holds all of them.
    void completa(const std::vector<int>& pos) {
        std::vector<int> a = numerosFixos_;
        for (int p : pos)
            a.push_back(numerosVar_[static_cast<std::size_t>(p - 1)]);
        const auto marcado = static_cast<std::size_t>(marcado_);
        if (a.size() > marcado) a.resize(marcado);
        if (a.size() < marcado) {
            Mascara em;
            for (int x : a)
                em.marca(x);
            std::vector<int> livres;
            for (int x : numerosVar_)
                if (!em.tem(x)) livres.push_back(x);
            // Free variable numbers are drawn at random through rng_. Swapping the picked one with
            // the last and popping it keeps every pick distinct.
            while (a.size() < marcado && !livres.empty()) {
                const auto r = static_cast<std::size_t>(rng_.entre(0, static_cast<int>(livres.size()) - 1));
                a.push_back(livres[r]);
                livres[r] = livres.back();
                livres.pop_back();
            }
        }
        Mascara m;
        for (int x : a)
            m.marca(x);
        // The ticket is added to the lines, masks and index exactly as an original line would be,
        // then published for the window with the new line count.
        std::string bilhete = textoDe(m);
        linhas_.push_back(bilhete);
        acrescentaMascara(bilhete);
        if (indice_) acrescentaAoIndice(m);
        ++acrescentados_;
        prog_.linhas = linhas_.size();
        prog_.publica(std::move(bilhete));
    }

    void publicaContagem(Contagem& feito, Contagem& pendente) {
        // Total before not-closed, so a reader of not-closed then total never sees more not closed than
        // tested.
        prog_.total += pendente.total;
        prog_.naoFechados += pendente.naoFechados;
        feito.soma(pendente);
        pendente = {};
    }

    std::vector<std::string>& linhas_;
    std::atomic<bool>& parado_;
    ProgressoVerificacao& prog_;
    Aleatorio& rng_;
    int n_ = 0, k_ = 0, g_ = 0, marcado_ = 0; // N, C, g, marcado
    // Held as int64 so it compares directly with prize sums.
    std::int64_t p_ = 1;
    bool completar_ = false;
    std::string fixosTexto_;
    std::vector<std::string> tabela_;
    std::vector<int> numerosFixos_, numerosVar_;
    std::array<int, 101> bit_{};
    std::array<int, 101> elem_{}; // element of each chosen number in the index: fixed first, then variable
    std::optional<IndiceSubconjuntos> indice_;
    M fixos_;
    std::vector<M> var_;
    std::array<std::int64_t, 101> premio_{};
    std::array<bool, 101> falha_{};
    std::vector<M> mascaras_;
    std::vector<std::uint8_t> inexata_;
    // Count of true entries in inexata_, so algumaInexata needs no scan.
    std::size_t inexatas_ = 0;
    // Tickets added by completion in this run.
    std::size_t acrescentados_ = 0;
};

// Throws invalid_argument unless several conditions hold: the fixed text is well formed; each
// variable entry is exactly one number, unused before; the counts match fixo and variaveis;
// condicaoVariavel lies in 0..n; marcado is at least 1, garantia at least 0 and premios at least
// 1.
void confereEntrada(const EntradaVerificacao& e) {
    const TCriterio& c = e.criterio;
    const auto fixos = numerosDoTexto(" " + std::string(apara(e.fixos)));
    if (!fixos) throw std::invalid_argument("texto dos números fixos malformado");
    Mascara escolhidos;
    for (int x : *fixos)
        escolhidos.marca(x);
    for (const auto& v : e.tabelavariaveis) {
        const auto num = numerosDoTexto(" " + v);
        if (!num || num->size() != 1 || escolhidos.tem(num->front()))
            throw std::invalid_argument("tabela de números variáveis malformada");
        escolhidos.marca(num->front());
    }
    const int n = static_cast<int>(e.tabelavariaveis.size());
    if (static_cast<int>(fixos->size()) != c.fixo || n != c.variaveis())
        throw std::invalid_argument("números escolhidos não conferem com o critério");
    if (c.condicaoVariavel() < 0 || c.condicaoVariavel() > n || c.marcado < 1 || c.garantia < 0 ||
        c.premios < 1)
        throw std::invalid_argument("critério fora dos limites");
}

// Blocks 0..blocos-1 handed out on demand to `threads` workers (the caller is one): `bloco(t, b, falhou)`
// runs block b on worker t. The first exception stops every worker and reaches the caller.
template <class Bloco>
void emBlocos(unsigned threads, std::uint64_t blocos, const std::atomic<bool>& parado, Bloco&& bloco) {
    std::atomic<std::uint64_t> proximo{0};
    std::atomic<bool> falhou{false};
    std::mutex mutex;
    std::exception_ptr erro;
    const auto trabalha = [&](unsigned t) {
        try {
            for (;;) {
                // fetch_add gives each block to exactly one worker. A worker that draws a number
                // past the end stops.
                const std::uint64_t b = proximo.fetch_add(1);
                if (b >= blocos || parado.load(std::memory_order_relaxed) || falhou.load()) break;
                // falhou is passed in so that long blocks can stop partway when another worker has
                // failed.
                bloco(t, b, falhou);
            }
        } catch (...) {
            std::lock_guard lock(mutex);
            // Only the first exception is kept. Setting falhou makes the other workers stop at
            // their next check.
            if (!erro) erro = std::current_exception();
            falhou = true;
        }
    };
    std::vector<std::thread> trabalhadores;
    for (unsigned t = 1; t < threads; ++t) {
        // Blocks are taken on demand, so fewer workers than asked still do every block.
        try {
            trabalhadores.emplace_back(trabalha, t);
        } catch (const std::system_error&) {
            break;
        }
    }
    // The calling thread works too, as worker 0, so the run proceeds even if no thread could be
    // started.
    trabalha(0);
    for (auto& t : trabalhadores)
        t.join();
    if (erro) std::rethrow_exception(erro);
}

// Written back in order; with the filter on, only the tickets it keeps.
std::vector<std::string> filtraDeVolta(TesteFiltro* filtro, std::vector<std::string> fechamento,
                                       std::size_t& descartes) {
    // Without a filter the closure comes back unchanged. descartes is added to, not reset.
    if (!filtro) return fechamento;
    std::vector<std::string> r;
    r.reserve(fechamento.size());
    for (auto& l : fechamento) {
        if (filtro->mantem(l))
            r.push_back(std::move(l));
        else
            ++descartes;
    }
    return r;
}

template <class M>
Contagem executa(const EntradaVerificacao& e, std::vector<std::string>& linhas, std::atomic<bool>& parado,
                 ProgressoVerificacao& prog, Aleatorio& rng, std::size_t& acrescentados, bool& porIndice) {
    Verificador<M> v(e, linhas, parado, prog, rng);
    const int n = static_cast<int>(e.tabelavariaveis.size());
    const int k = e.criterio.condicaoVariavel();
    const std::uint64_t total = binomiais()(n, k);
    // The first subset in lexicographic order, {1..k}.
    std::vector<int> primeiro(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        primeiro[static_cast<std::size_t>(i)] = i + 1;

    porIndice = v.porIndice();
    const auto corre = [&](std::vector<int> pos, std::uint64_t q, const std::atomic<bool>& falhou) {
        if (v.porIndice()) return v.percorreIndice(std::move(pos), q, falhou);
        return v.algumaInexata() ? v.template percorre<true>(std::move(pos), q, falhou)
                                 : v.template percorre<false>(std::move(pos), q, falhou);
    };

    // A threads value of 0 means the hardware count, and at least 1.
    unsigned threads = e.threads ? e.threads : std::max(1u, std::thread::hardware_concurrency());
    // With completion each draw sees the tickets of the draws before it: one thread, in order.
    constexpr std::uint64_t kBlocoMinimo = 1024;
    // One thread also when the draw count saturated, since ranks past kSatura cannot be decoded,
    // or when there are too few draws for two minimum blocks. A quantity of kSatura means run to
    // the last subset.
    if (e.completar || threads < 2 || total == kSatura || total < 2 * kBlocoMinimo) {
        const std::atomic<bool> nunca{false};
        const Contagem c = corre(primeiro, kSatura, nunca);
        acrescentados = v.acrescentados();
        return c;
    }

    // Ranked ranges of the lexicographic order, handed out in blocks so that uneven scans even out.
    const std::uint64_t bloco = std::max<std::uint64_t>(kBlocoMinimo, total / (std::uint64_t{threads} * 32));
    const std::uint64_t blocos = (total + bloco - 1) / bloco;
    // No more workers than blocks; each worker adds to its own slot of contagens, so no lock is
    // needed.
    threads = static_cast<unsigned>(std::min<std::uint64_t>(threads, blocos));
    std::vector<Contagem> contagens(threads);
    emBlocos(threads, blocos, parado, [&](unsigned t, std::uint64_t b, const std::atomic<bool>& falhou) {
        const std::uint64_t inicio = b * bloco;
        contagens[t].soma(corre(desordena(inicio, n, k), std::min(bloco, total - inicio), falhou));
    });
    Contagem soma;
    for (const auto& c : contagens)
        soma.soma(c);
    // The parallel path never completes, so it adds no tickets.
    acrescentados = 0;
    return soma;
}

// ---- Timing and sampling ----

double segundosDesde(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

unsigned threadsDe(const EntradaVerificacao& e) {
    return e.threads ? e.threads : std::max(1u, std::thread::hardware_concurrency());
}

// The exact run on its first draws, on one thread, for about a fiftieth of a second: the whole run's time
// from that rate on the threads it would use.
template <class M>
double mede(const EntradaVerificacao& entrada, std::vector<std::string> linhas, const ContagemExata& sorteios,
            const std::atomic<bool>& parado) {
    EntradaVerificacao e = entrada;
    // Completion is turned off so the timing adds no tickets. linhas is a copy, so the caller's
    // closure is untouched.
    e.completar = false;
    std::atomic<bool> nunca{false};
    ProgressoVerificacao prog;
    AleatorioPadrao rng(0);
    const auto inicio = std::chrono::steady_clock::now();
    Verificador<M> v(e, linhas, nunca, prog, rng);
    const double preparo = segundosDesde(inicio);
    const int n = static_cast<int>(e.tabelavariaveis.size());
    const int k = e.criterio.condicaoVariavel();
    const std::uint64_t limite = sorteios.cabe64() ? sorteios.baixo() : kSatura;
    const auto corrida = std::chrono::steady_clock::now();
    std::uint64_t feitos = 0;
    double gasto = 0;
    // Batches double from 256 draws, each starting at its rank, until all draws are done, 0.02 s
    // have passed, or a stop is seen.
    for (std::uint64_t q = 256; feitos < limite && !parado.load(); q *= 2) {
        const std::uint64_t lote = std::min(q, limite - feitos);
        const auto pos = desordena(feitos, n, k);
        if (v.porIndice())
            v.percorreIndice(pos, lote, nunca);
        else if (v.algumaInexata())
            v.template percorre<true>(pos, lote, nunca);
        else
            v.template percorre<false>(pos, lote, nunca);
        feitos += lote;
        gasto = segundosDesde(corrida);
        if (gasto >= 0.02) break;
    }
    // When every draw fit in the timing, the measured time is the answer.
    if (feitos >= limite) return preparo + gasto;
    if (feitos == 0) return std::numeric_limits<double>::infinity(); // stopped before it could time
    const unsigned threads = entrada.completar ? 1u : threadsDe(entrada);
    const long double porSorteio = static_cast<long double>(gasto) / static_cast<long double>(feitos);
    // The per-draw rate is scaled to the whole run and divided by the thread count. 0.02 s for
    // 100,000 draws, with 10^9 draws on 4 threads, gives 50 s plus the setup time.
    return preparo + static_cast<double>(sorteios.aproximado() * porSorteio / threads);
}

// splitmix64: the generator of each block of the sample, seeded from the seed and the block number.
class GeradorBloco {
public:
    // The state depends only on the seed and the block number, so each block draws the same
    // sequence whichever worker runs it. The first output is discarded.
    GeradorBloco(std::uint64_t semente, std::uint64_t bloco) : estado_(semente ^ (bloco * 0xD1B54A32D192ED03u)) {
        proximo();
    }
    std::uint64_t proximo() {
        std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // Uniform in 0..limite-1 without bias (multiply and reject, on 32 bits).
    std::uint32_t abaixo(std::uint32_t limite) {
        for (;;) {
            const std::uint64_t m = (proximo() >> 32) * limite;
            const auto baixo = static_cast<std::uint32_t>(m);
            if (baixo >= limite || baixo >= (0u - limite) % limite) return static_cast<std::uint32_t>(m >> 32);
        }
    }
    // k of the positions 1..n, uniformly (Floyd).
    Mascara sorteio(int n, int k) {
        Mascara s;
        for (int j = n - k; j < n; ++j) {
            const int t = static_cast<int>(abaixo(static_cast<std::uint32_t>(j + 1)));
            s.marca(s.tem(t + 1) ? j + 1 : t + 1);
        }
        return s;
    }

private:
    std::uint64_t estado_;
};

// Draws per sample block; each block has its own generator.
constexpr std::uint64_t kBlocoAmostra = 1 << 14;
constexpr std::size_t kFalhasListadas = 10;
// Uncovered draws kept for completion; a closure missing more than this many in a sample is far from any
// guarantee, and the next sample finds the rest.
constexpr std::size_t kFalhasCompletadas = 200000;

struct FalhaAmostra {
    std::uint64_t indice; // place in the sample: the same seed lists the same draws
    Mascara posicoes;
};

struct ContagemAmostra {
    std::uint64_t amostrados = 0, naoCobertos = 0, premiados = 0;
    std::vector<FalhaAmostra> falhas;
};

template <class M>
ResultadoAmostragem amostra(const EntradaVerificacao& entrada, std::vector<std::string>& linhas,
                            const EntradaAmostragem& a, std::atomic<bool>& parado, ProgressoVerificacao& prog,
                            Aleatorio& rng) {
    EntradaVerificacao e = entrada;
    e.caminho = CaminhoContagem::varredura; // random draws share no prefix for the index to reuse
    Verificador<M> v(e, linhas, parado, prog, rng);
    const int n = static_cast<int>(e.tabelavariaveis.size());
    const int k = e.criterio.condicaoVariavel();
    const std::int64_t premios = e.criterio.premios;
    // Per worker, up to 10 failures are kept for listing, or up to kFalhasCompletadas when they
    // will be completed.
    const std::size_t guardar = entrada.completar ? kFalhasCompletadas : kFalhasListadas;
    const std::uint64_t blocos = (a.amostra + kBlocoAmostra - 1) / kBlocoAmostra;
    // At least one thread, and no more threads than blocks.
    const unsigned threads = static_cast<unsigned>(std::min<std::uint64_t>(threadsDe(e), std::max<std::uint64_t>(blocos, 1)));

    std::vector<ContagemAmostra> contagens(threads);
    emBlocos(threads, blocos, parado, [&](unsigned t, std::uint64_t b, const std::atomic<bool>&) {
        ContagemAmostra& c = contagens[t];
        std::vector<int> pos;
        std::string texto;
        GeradorBloco g(a.semente, b);
        const std::uint64_t inicio = b * kBlocoAmostra;
        const std::uint64_t fim = std::min(a.amostra, inicio + kBlocoAmostra);
        std::uint64_t nao = 0, feitos = 0;
        for (std::uint64_t i = inicio; i < fim; ++i) {
            // The stop flag is checked every 1024 draws; the failure flag is not used here.
            if ((i & 1023) == 0 && parado.load(std::memory_order_relaxed)) break;
            const Mascara d = g.sorteio(n, k);
            const std::int64_t p = v.algumaInexata() ? v.template premiosDoSorteio<true>(d, pos, texto)
                                                     : v.template premiosDoSorteio<false>(d, pos, texto);
            ++feitos;
            // premiados counts draws with any prize at all, feeding the second estimate of a
            // multi-prize report.
            c.premiados += p > 0;
            if (p >= premios) continue;
            ++nao;
            if (c.falhas.size() < guardar) c.falhas.push_back({i, d});
        }
        c.amostrados += feitos;
        c.naoCobertos += nao;
        // Progress is added once per block after it ends, total before not covered.
        prog.total += feitos;
        prog.naoFechados += nao;
    });

    ResultadoAmostragem r;
    r.pedidos = a.amostra;
    std::vector<FalhaAmostra> falhas;
    for (auto& c : contagens) {
        r.amostrados += c.amostrados;
        r.naoCobertos += c.naoCobertos;
        r.premiados += c.premiados;
        falhas.insert(falhas.end(), c.falhas.begin(), c.falhas.end());
    }
    // Failures gathered from every worker are put in sample order before the first ten are listed
    // and before any completion.
    std::sort(falhas.begin(), falhas.end(),
              [](const FalhaAmostra& x, const FalhaAmostra& y) { return x.indice < y.indice; });
    for (std::size_t i = 0; i < std::min(falhas.size(), kFalhasListadas); ++i)
        r.falhas.push_back(v.textoDoSorteio(falhas[i].posicoes));
    // Completion in sample order, each draw against the tickets added before it.
    if (entrada.completar) {
        for (const auto& f : falhas) {
            if (v.algumaInexata())
                v.template completaSeDescoberto<true>(f.posicoes);
            else
                v.template completaSeDescoberto<false>(f.posicoes);
        }
        r.acrescentados = v.acrescentados();
    }
    return r;
}

} // namespace

ContagemExata sorteiosDaVerificacao(const TCriterio& c) {
    return sorteiosExatos(c.variaveis(), c.condicaoVariavel());
}

PlanoVerificacao planejaVerificacao(const EntradaVerificacao& entrada, const std::vector<std::string>& fechamento,
                                    double orcamentoSegundos, const std::atomic<bool>& parado) {
    confereEntrada(entrada);
    PlanoVerificacao p;
    p.sorteios = sorteiosDaVerificacao(entrada.criterio);
    // Every line against every draw at a pessimistic 20 million a second: well within any budget untimed.
    const long double trabalho = p.sorteios.aproximado() * static_cast<long double>(std::max<std::size_t>(fechamento.size(), 1));
    if (trabalho <= static_cast<long double>(orcamentoSegundos) * 2e7L) {
        p.segundos = static_cast<double>(trabalho / 2e7L);
        return p;
    }
    // Palavra is used while the chosen numbers fit in one 64-bit word.
    p.segundos = entrada.criterio.apostar <= 64 ? mede<Palavra>(entrada, fechamento, p.sorteios, parado)
                                                : mede<Larga>(entrada, fechamento, p.sorteios, parado);
    p.cabe = p.segundos <= orcamentoSegundos;
    return p;
}

const char* const kPerguntaAmostragem = "Estimar por amostragem?";
const char* const kAmostraNaoComprova = "Uma amostra não comprova a garantia.";

std::string textoVerificacaoLonga(const PlanoVerificacao& p) {
    return "Verificação completa levaria cerca de " + duracaoAproximada(p.segundos) + " (" +
           p.sorteios.textoMilhares() + " sorteios).";
}

IntervaloConfianca intervaloWilson99(std::uint64_t sucessos, std::uint64_t n) {
    // An empty sample gives the whole interval, 0 to 1.
    if (n == 0) return {0, 1};
    constexpr double z = 2.5758293035489004; // two-sided 99 %
    const double nn = static_cast<double>(n);
    const double p = static_cast<double>(sucessos) / nn;
    const double z2 = z * z;
    const double centro = (p + z2 / (2 * nn)) / (1 + z2 / nn);
    const double meia = z / (1 + z2 / nn) * std::sqrt(p * (1 - p) / nn + z2 / (4 * nn * nn));
    // Example: 100 successes in 100 draws gives about 0.938 to 1, since the upper end is clipped
    // at 1.
    return {std::max(0.0, centro - meia), std::min(1.0, centro + meia)};
}

std::string textoPercentual(long double parte, long double todo) {
    const long double pct = todo > 0 ? parte / todo * 100.0L : 0.0L;
    int casas = 4;
    // A share too small for four decimals shows two significant digits.
    while (pct > 0 && casas < 15 && pct < 10.0L * std::pow(10.0L, -casas))
        ++casas;
    return formataDecimal(static_cast<double>(pct), casas);
}

std::string textoInterrompido(std::uint64_t feitos, const ContagemExata& total) {
    return "Interrompido após " + agrupaMilhares(std::to_string(feitos)) + " de " + total.textoMilhares() +
           " sorteios (" + textoPercentual(static_cast<long double>(feitos), total.aproximado()) + " %).";
}

std::string linhaEstimativa(std::uint64_t sucessos, std::uint64_t amostrados, const ContagemExata& total,
                            const std::string& oque) {
    const IntervaloConfianca i = intervaloWilson99(sucessos, amostrados);
    const auto pct = [](double x) { return formataDecimal(x * 100.0, 4); };
    // An empty sample shows 0% with the full 0 to 100% interval.
    const double parte = amostrados == 0 ? 0 : static_cast<double>(sucessos) / static_cast<double>(amostrados);
    return "Estimativa por amostragem: " + pct(parte) + " % " + oque + " (intervalo de 99 %: " + pct(i.inferior) +
           " % a " + pct(i.superior) + " %) em " + agrupaMilhares(std::to_string(amostrados)) + " sorteios de " +
           total.textoMilhares() + ".";
}

std::string relatorioAmostragem(const ResultadoAmostragem& r, int premios, int garantia, bool filtroAtivo,
                                bool completar) {
    const std::string garantir =
        std::to_string(premios) + " acerto(s) de " + std::to_string(garantia) + " ponto(s).";
    const auto estimativa = [&](std::uint64_t sucessos, const std::string& oque) {
        return linhaEstimativa(sucessos, r.amostrados, r.sorteios, oque);
    };
    std::string t;
    if (r.interrompido) t += textoInterrompido(r.amostrados, r.pedidos) + "\n";
    if (r.amostrados > 0) {
        // With one prize, covered draws are the sample minus those not covered. With more prizes,
        // one line counts draws with any prize and another counts draws with the full number.
        if (premios == 1) {
            t += estimativa(r.amostrados - r.naoCobertos, "cobertos") + "\n";
        } else {
            t += estimativa(r.premiados, "cobertos") + "\n";
            t += estimativa(r.amostrados - r.naoCobertos, "com " + std::to_string(premios) + " acerto(s) de " +
                                                              std::to_string(garantia) + " ponto(s)") +
                 "\n";
        }
        t += "Sorteios não cobertos encontrados na amostra: " + agrupaMilhares(std::to_string(r.naoCobertos)) +
             ".\n";
    }
    if (completar)
        t += "Completado por amostragem: " + std::to_string(r.acrescentados) +
             " bilhete(s) acrescentado(s) para os sorteios não cobertos encontrados.\n";
    if (filtroAtivo) t += "Total eliminado pelo filtro: " + std::to_string(r.descartes) + "\n";
    // Completed, the uncovered draws found are those of the closure before its new tickets.
    if (r.naoCobertos == 0 || completar) {
        t += "Estimativa por amostragem: a garantia NÃO está comprovada.";
    } else {
        t += "Impossível garantir " + garantir;
        for (const auto& f : r.falhas)
            t += "\n" + f;
    }
    return t;
}

ResultadoAmostragem amostraGarantia(const EntradaVerificacao& entrada, std::vector<std::string> fechamento,
                                    const EntradaAmostragem& a, std::atomic<bool>& parado,
                                    ProgressoVerificacao& progresso, Aleatorio& rng) {
    confereEntrada(entrada);
    // The progress maximum is set only when the sample size fits in 32 bits; otherwise it is 0.
    progresso.maximo = a.amostra <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                           ? static_cast<std::int64_t>(a.amostra)
                           : 0;
    progresso.linhas = fechamento.size();
    // fechamento is owned here. Completion tickets are appended to it by the Verificador, then it
    // is filtered back into the result.
    ResultadoAmostragem r = entrada.criterio.apostar <= 64
                                ? amostra<Palavra>(entrada, fechamento, a, parado, progresso, rng)
                                : amostra<Larga>(entrada, fechamento, a, parado, progresso, rng);
    r.sorteios = sorteiosDaVerificacao(entrada.criterio);
    // Interrupted only when stopped short of the requested sample.
    r.interrompido = parado.load() && r.amostrados < a.amostra;
    r.fechamento = filtraDeVolta(entrada.filtro, std::move(fechamento), r.descartes);
    r.rotulo = relatorioAmostragem(r, entrada.criterio.premios, entrada.criterio.garantia, entrada.filtro != nullptr,
                                   entrada.completar);
    return r;
}

ResultadoVerificacao testagarantia(const EntradaVerificacao& entrada, std::vector<std::string> fechamento,
                                   std::atomic<bool>& parado, ProgressoVerificacao& progresso,
                                   Aleatorio& rng) {
    confereEntrada(entrada);
    progresso.maximo = maximoVerificacao(entrada.criterio);
    progresso.linhas = fechamento.size();

    ResultadoVerificacao r;
    // executa writes the tickets added and the path used straight into r through references.
    const Contagem c =
        entrada.criterio.apostar <= 64
            ? executa<Palavra>(entrada, fechamento, parado, progresso, rng, r.acrescentados, r.porIndice)
            : executa<Larga>(entrada, fechamento, parado, progresso, rng, r.acrescentados, r.porIndice);
    r.total = c.total;
    r.cobertos = c.total - c.naoFechados;
    // Any stop request counts, even one that came after the last draw.
    r.interrompido = parado.load();

    r.fechamento = filtraDeVolta(entrada.filtro, std::move(fechamento), r.descartes);

    // The report counts lines after filtering, completion tickets included.
    const auto rel = relatorioVerificacao(r.fechamento.size(), r.total, r.cobertos, entrada.criterio.premios,
                                          entrada.criterio.garantia, entrada.filtro != nullptr, r.descartes,
                                          r.interrompido);
    r.rotulo = rel.texto;
    if (r.interrompido)
        r.rotulo = textoInterrompido(r.total, sorteiosDaVerificacao(entrada.criterio)) + " " + r.rotulo;
    r.garantido = rel.garantido;
    // Set only for a completion run that then proves the guarantee.
    r.completouCem = entrada.completar && r.garantido;
    return r;
}

} // namespace kembra
