/*
 * Builds a closure, a list of tickets, in one of two ways: a random search that draws variable
 * entries, piles uncovered draws into an accumulator until it holds a full ticket and appends that
 * ticket, or a complete enumeration of every choice of variable entries joined to the fixed
 * numbers. Both send each kept ticket through the optional filter and report through
 * ProgressoGeracao. Its mutex-guarded batch lets a reader collect new tickets while the generating
 * loop runs, and its counters track lines, discards and progress. The random search tests coverage
 * with a subset index when the criterion and memory budget allow it, and otherwise scans every
 * line. The rest of the file validates a criterion, builds status texts and corrects edited lines.
 */
#include "geracao.h"

#include "custo.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kembra {

const char* const kMensagem32BitsGerar = "Impossível gerar este fechamento. A arquitetura de 32 bits não permite.";
const char* const kMensagem32BitsValidar = "Impossível validar este fechamento. A arquitetura de 32 bits não permite.";

// Tickets are appended under the mutex, and retira swaps the whole batch out, so each published
// ticket is handed over once.
void ProgressoGeracao::publica(std::string bilhete) {
    std::lock_guard lock(mutex_);
    novos_.push_back(std::move(bilhete));
}

std::vector<std::string> ProgressoGeracao::retira() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> r;
    r.swap(novos_);
    return r;
}

namespace {
std::string fixosAparados(const std::string& fixos) { return std::string(apara(fixos)); }
} // namespace

BuscaAleatoria::BuscaAleatoria(EntradaGeracao entrada, std::vector<std::string> fechamento, Aleatorio& rng,
                               std::atomic<bool>& parado, ProgressoGeracao& progresso)
    : e_(std::move(entrada)), rng_(rng), parado_(parado), prog_(progresso) {
    // The editor lists newest first; keep them oldest first so new tickets go to the back.
    std::reverse(fechamento.begin(), fechamento.end());
    textos_ = std::move(fechamento);
    mascaras_.reserve(textos_.size());
    for (const auto& l : textos_) mascaras_.push_back(mascaraDe(l));
    // Variable entries get a leading space, the same form ticket texts take when they are built.
    for (const auto& v : e_.tabelavariaveis) tabelaMascaras_.push_back(mascaraDe(" " + v));
    fixosTexto_ = fixosAparados(e_.fixos);
    fixos_ = mascaraDe(" " + fixosTexto_);
    // Weight of a line that shares e numbers with a candidate: 1 up to the guarantee g, otherwise
    // C(e, g) subsets. For example, g = 3 and e = 5 give 10. A weight that does not fit 32 bits is
    // stored empty, and cobre throws only when a line actually hits that count.
    const int g = e_.criterio.garantia;
    premioPorAcerto_.resize(101);
    for (int acertos = 0; acertos <= 100; ++acertos) {
        if (acertos <= g) {
            premioPorAcerto_[static_cast<std::size_t>(acertos)] = 1;
            continue;
        }
        try {
            premioPorAcerto_[static_cast<std::size_t>(acertos)] = inteiro32(combinacao(acertos, g));
        } catch (const ErroArquitetura32&) {
            premioPorAcerto_[static_cast<std::size_t>(acertos)] = std::nullopt;
        }
    }
    // The line count starts from the closure already in the editor.
    prog_.linhas = textos_.size();

    // Chosen numbers ascending, so that a candidate's numbers give ascending elements.
    const Mascara escolhidos = [&] {
        Mascara m = fixos_;
        for (const auto& v : tabelaMascaras_) m |= v;
        return m;
    }();
    elemento_.fill(-1);
    int universo = 0;
    for (int x = 1; x <= 100; ++x)
        if (escolhidos.tem(x)) elemento_[static_cast<std::size_t>(x)] = universo++;
    const TCriterio& c = e_.criterio;
    // The index is considered only off the scan path, when indiceExato accepts the criterion and
    // its size fits the budget. atualizaIndice may still defer building it.
    indicePossivel_ = e_.caminho != CaminhoContagem::varredura && indiceExato(c.condicao, g, c.premios) &&
                      IndiceSubconjuntos::bytes(universo, g, static_cast<std::uint32_t>(c.premios)) <=
                          e_.orcamentoIndice;
    atualizaIndice();
}


void BuscaAleatoria::atualizaIndice() {
    // Nothing happens once the index exists or can never exist. Otherwise acrescenta calls this
    // again after every uncovered ticket, so automatic mode builds the index once the list has
    // grown enough.
    if (indice_ || !indicePossivel_) return;
    const TCriterio& c = e_.criterio;
    // A round walks C(condicao, g) subsets of g elements on the index and each new ticket adds C(marcado, g)
    // of them; the scan compares every line once.
    const auto linhas = static_cast<long double>(mascaras_.size());
    const auto passos = static_cast<long double>(IndiceSubconjuntos::binomial(c.condicao, c.garantia)) *
                        std::max(1, c.garantia);
    // In automatic mode the index is built only when both a round's walk and a new ticket's
    // insertion take fewer steps than scanning all lines. For example, condicao 6 and g 3 give
    // C(6,3)·3 = 60 steps, so at least 61 lines are needed.
    if (e_.caminho == CaminhoContagem::automatico &&
        (passos >= linhas ||
         static_cast<long double>(IndiceSubconjuntos::binomial(c.marcado, c.garantia)) >= linhas))
        return;
    int universo = 0;
    for (int el : elemento_) universo += el >= 0;
    indice_.emplace(universo, c.garantia, static_cast<std::uint32_t>(c.premios));
    // Lines that already exist are loaded into the new index.
    for (const auto& m : mascaras_) {
        const auto el = elementosDe(m, elemento_);
        indice_->acrescenta(el.data(), el.n);
    }
}

// Masks, texts and the index grow together. The text is copied here because the original is moved
// into the progress batch.
void BuscaAleatoria::acrescenta(const Mascara& m, std::string texto) {
    mascaras_.push_back(m);
    textos_.push_back(texto);
    prog_.publica(std::move(texto));
    prog_.linhas = textos_.size();
    if (indice_) {
        const auto el = elementosDe(m, elemento_);
        indice_->acrescenta(el.data(), el.n);
    } else {
        atualizaIndice();
    }
}

bool BuscaAleatoria::cobre(const Mascara& t) const {
    const int g = e_.criterio.garantia;
    const std::int64_t p = e_.criterio.premios;
    // Coverage means the prize count reaches premios.
    if (indice_) {
        const auto el = elementosDe(t, elemento_);
        return indice_->conta(el.data(), el.n, static_cast<std::uint64_t>(p)) >=
               static_cast<std::uint64_t>(p);
    }
    std::int64_t premios = 0;
    // The scan runs newest line first and stops as soon as the prize count reaches premios.
    for (auto it = mascaras_.rbegin(); it != mascaras_.rend(); ++it) {
        const int e = acertos(*it, t);
        if (e < g) continue;
        const auto& premio = premioPorAcerto_[static_cast<std::size_t>(e)];
        if (!premio) throw ErroArquitetura32();
        premios += *premio;
        if (premios >= p) return true;
    }
    return false;
}

// One draw. It returns false when the line limit is reached or stop is set, which ends executa's
// loop.
bool BuscaAleatoria::rodada() {
    const auto limiteAtingido = [&] {
        return e_.limiteAtivo && textos_.size() >= static_cast<std::size_t>(e_.limite);
    };
    if (limiteAtingido() || parado_.load(std::memory_order_relaxed)) return false;

    const int k = e_.criterio.marcado;
    const int n = static_cast<int>(tabelaMascaras_.size());
    const int noAcumulador = acumulador_.conta();
    // x entries are drawn: no more than the numbers still missing from the accumulator, capped by
    // condicaoVariavel. Distinct indices in 1..n are found by redrawing repeats.
    const int x = std::min(k - noAcumulador, e_.criterio.condicaoVariavel());

    std::array<bool, 101> marcado{};
    for (int sorteados = 0; sorteados < x;) {
        const int r = rng_.entre(1, n);
        if (!marcado[static_cast<std::size_t>(r)]) {
            marcado[static_cast<std::size_t>(r)] = true;
            ++sorteados;
        }
    }
    Mascara t = fixos_;
    for (int i = 1; i <= n; ++i)
        if (marcado[static_cast<std::size_t>(i)]) {
            t |= tabelaMascaras_[static_cast<std::size_t>(i - 1)];
        }

    // Covered candidates are dropped. Uncovered ones merge into the accumulator, which becomes a
    // ticket and is emptied once it holds at least k numbers, even when the filter then rejects
    // that ticket.
    if (!cobre(t)) {
        acumulador_ |= t;
        if (acumulador_.conta() >= k) {
            const Mascara a = acumulador_;
            acumulador_ = {};
            std::string bilhete = textoDe(a);
            if (e_.filtro && !e_.filtro->mantem(bilhete)) {
                // A rejected ticket is counted but not added, so it covers no later candidate.
                ++prog_.descartes;
            } else {
                acrescenta(a, std::move(bilhete));
            }
        }
    }
    // Every round counts, covered or not.
    ++prog_.combinacoes;
    return !limiteAtingido();
}

void BuscaAleatoria::executa() {
    while (rodada()) {
    }
}

// The list is returned newest first again, in the editor's order.
std::vector<std::string> BuscaAleatoria::fechamento() const {
    return {textos_.rbegin(), textos_.rend()};
}

// maximo is C(n, k), or 0 when that does not fit 32 bits. When k is outside 0..n nothing is
// emitted and the result is true. pos holds ascending 1-based entry indices, starting at 1..k.
bool geracompleto(const EntradaGeracao& entrada, std::atomic<bool>& parado, ProgressoGeracao& progresso) {
    const int n = static_cast<int>(entrada.tabelavariaveis.size());
    const int k = entrada.criterio.marcado - entrada.criterio.fixo;
    const std::string fixos = fixosAparados(entrada.fixos);
    try {
        progresso.maximo = inteiro32(combinacao(n, k));
    } catch (const ErroArquitetura32&) {
        progresso.maximo = 0;
    }
    if (k < 0 || k > n) return true;

    std::vector<int> pos(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) pos[static_cast<std::size_t>(i)] = i + 1;
    std::int64_t contagem = 0;
    std::size_t linhas = progresso.linhas;
    const auto emite = [&] {
        std::string b = " " + fixos;
        for (int p : pos) b += " " + entrada.tabelavariaveis[static_cast<std::size_t>(p - 1)];
        // Without fixed numbers the entries stay in list order; with fixed numbers the joined text
        // goes through ordenabilhete.
        std::string bilhete = fixos.empty() ? " " + std::string(apara(b)) : ordenabilhete(b);
        if (entrada.filtro && !entrada.filtro->mantem(bilhete)) {
            ++progresso.descartes;
        } else {
            progresso.publica(std::move(bilhete));
            // The line count continues from the count the progress held on entry.
            progresso.linhas = ++linhas;
        }
        progresso.progresso = ++contagem;
    };
    // With k = 0 there is a single ticket made of the fixed numbers only.
    if (k == 0) {
        emite();
        return true;
    }
    for (;;) {
        // One run of the last position.
        for (int& ultima = pos.back(); ultima <= n; ++ultima) emite();
        --pos.back();
        if (parado.load(std::memory_order_relaxed)) return false;
        if (!proximaCombinacao(pos, n)) return true;
    }
}

// Checks run in order and the first failure's message is returned; an empty string means the
// criterion is valid. Later checks lean on earlier ones, such as marcado ≤ apostar.
std::string problemaCriterio(const TCriterio& c, int universo) {
    const std::string u = std::to_string(universo);
    if (c.apostar < 2 || c.apostar > universo)
        return "O total de números a cercar deve ficar entre 2 e " + u + ".";
    if (c.fixo < 0 || c.fixo > c.marcado)
        return "Os números fixos não podem passar dos números por bilhete.";
    if (c.marcado < 1 || c.marcado > c.apostar)
        return "Os números por bilhete devem ficar entre 1 e o total de números a cercar.";
    if (c.condicao < 1 || c.condicao > c.apostar || c.condicao < c.fixo)
        return "A condição para acerto deve ficar entre os números fixos e o total de números a cercar.";
    if (c.garantia < 0 || c.garantia > c.condicao || c.garantia > c.marcado)
        return "A garantia pretendida não pode passar da condição para acerto nem dos números por bilhete.";
    if (c.premios < 1) return "A quantidade de prêmios deve ser pelo menos 1.";
    return {};
}

std::string textoBusca(std::size_t linhas, std::uint64_t combinacoes, const ContagemExata& sorteios,
                       bool filtroAtivo, std::size_t descartes) {
    std::string s = agrupaMilhares(std::to_string(linhas)) + " fechados em " +
                    agrupaMilhares(std::to_string(combinacoes)) + " combinações sorteadas de " +
                    sorteios.textoMilhares() + ".";
    if (filtroAtivo) s += " Descartes pelo filtro = " + std::to_string(descartes);
    return s;
}

std::string textoEnumeracaoParcial(std::size_t linhas, std::size_t descartes) {
    return std::to_string(linhas) + ", filtrado = " + std::to_string(descartes);
}

std::string textoEnumeracaoFinal(std::size_t linhas, bool filtroAtivo, std::size_t descartes) {
    std::string s = std::to_string(linhas);
    if (filtroAtivo) s += "              Total eliminado pelo filtro: " + std::to_string(descartes);
    return s;
}

// antes must not be less than agora, because the difference is unsigned.
std::string textoClassificacao(std::size_t agora, std::size_t antes) {
    return std::to_string(agora) + " bilhete(s) ordenados e " + std::to_string(antes - agora) +
           " excluído(s) da duplicidade.";
}

std::string textoCorrecao(std::size_t linhas, int marcado) {
    return std::to_string(linhas) + " bilhete(s) corrigido(s) com " + std::to_string(marcado) +
           " números marcados por bilhete.";
}

// Each line is corrected to marcado numbers, and lines corrigelinha rejects are skipped. numeros
// unites every corrected line, filtered ones included. Stop is checked before each line, and the
// partial result is returned.
ResultadoCorrecao corrigeedicao(const std::vector<std::string>& linhas, int marcado, TesteFiltro* filtro,
                                const std::atomic<bool>& parado) {
    ResultadoCorrecao r;
    for (const auto& linha : linhas) {
        if (parado.load(std::memory_order_relaxed)) break;
        const auto bilhete = corrigelinha(linha, marcado);
        if (!bilhete) continue;
        const Mascara m = mascaraDe(*bilhete);
        r.numeros |= m;
        if (filtro && !filtro->mantem(*bilhete)) ++r.descartes;
        else r.bilhetes.push_back(*bilhete);
    }
    return r;
}

} // namespace kembra
