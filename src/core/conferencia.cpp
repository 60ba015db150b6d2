/*
 * Checks a set of tickets (the fechamento) against draw results and writes the report.
 * montaConferencia turns the tab's request into an EntradaConferencia, plus a Sorteio in the
 * simulation modes. sorteiaResultados makes result lines from that Sorteio, and contaConferencia
 * parses tickets and results into bit masks and counts the hits of every ticket–result pair, split
 * across threads by result. relatorioConferencia then joins cabecalhoConferencia, the detail lines
 * and totaisConferencia. For +Milionária, result lines carry trevos after the six numbers, and
 * trevo lines are checked apart from the tickets. Prize tables come from the contest's tier values
 * for the games that faixasValoradas lists.
 */
#include "conferencia.h"

#include "bilhete.h"
#include "verificacao.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <thread>

namespace kembra {

namespace {

// Hit counts run 0..100, because "00" is read as number 100. Each ticket size gets a row of
// kLargura cells in the pair tables.
constexpr int kMaxAcertos = 100;
constexpr std::size_t kLargura = kMaxAcertos + 1;

bool branco(char c) {
    // '\r' counts as a blank, so lines that still end in CR parse.
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

std::optional<Mascara> numerosDaLinha(std::string_view texto) {
    Mascara m;
    std::size_t p = 0;
    bool algum = false;
    while (p < texto.size()) {
        if (branco(texto[p])) {
            ++p;
            continue;
        }
        std::size_t f = p;
        while (f < texto.size() && texto[f] >= '0' && texto[f] <= '9')
            ++f;
        const std::size_t tam = f - p;
        // Each token must be one or two digits followed by a blank or the end of the text. "123",
        // "5a" or "05,07" rejects the whole line.
        if (tam == 0 || tam > 2 || (f < texto.size() && !branco(texto[f])))
            return std::nullopt;
        int n = texto[p] - '0';
        if (tam == 2) n = n * 10 + (texto[p + 1] - '0');
        // "00" stands for 100, while a lone "0" rejects the line.
        if (n == 0) {
            if (tam == 1) return std::nullopt;
            n = 100;
        }
        m.marca(n);
        algum = true;
        p = f;
    }
    // A line with only blanks is rejected as well.
    if (!algum) return std::nullopt;
    return m;
}

std::optional<std::string_view> nadaConferido(const Contagem& c) {
    // Tickets are checked first, so with neither tickets nor results the message is kSemBilhetes.
    if (c.bilhetes == 0) return kSemBilhetes;
    if (c.resultados == 0) return kSemResultados;
    return std::nullopt;
}

namespace {

bool emBranco(std::string_view s) {
    return apara(s).empty();
}

bool maisMilionaria(const TModalidade& jogo) {
    return jogo.codigomodalidade == "MM";
}

// A results line of +Milionária: six numbers, then the trevos. Written with a leading blank the numbers take
// columns 1 to 19; a line without it is split at the same group.
std::size_t fimDasDezenas(std::string_view r) {
    std::size_t p = 0;
    // Skips blanks, counts groups of non-blanks, and stops after the blanks that precede the
    // seventh group. " 01 02 03 04 05 06 01 02" gives 19, the first trevo. With six groups or
    // fewer it returns the length, leaving the trevos empty.
    for (int grupos = 0; p < r.size(); ++grupos) {
        while (p < r.size() && branco(r[p]))
            ++p;
        if (grupos == 6) break;
        while (p < r.size() && !branco(r[p]))
            ++p;
    }
    return p;
}
std::string_view parteDezenas(std::string_view r, bool mm) {
    return mm ? r.substr(0, fimDasDezenas(r)) : r;
}
std::string_view parteTrevos(std::string_view r) {
    return r.substr(fimDasDezenas(r));
}

// `origem` keeps each parsed line's input index for the report's numbering; `trevos` runs parallel
// to `mascaras`.
struct Linhas {
    std::vector<Mascara> mascaras;
    std::vector<std::size_t> origem; // line index in the input
    std::vector<Mascara> trevos;     // results of +Milionária only
    int ignoradas = 0;
};

Linhas leLinhas(const std::vector<std::string>& linhas, bool resultadosMM) {
    Linhas l;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const std::string_view s = linhas[i];
        // Blank lines are skipped without counting as ignored.
        if (emBranco(s)) continue;
        auto m = numerosDaLinha(parteDezenas(s, resultadosMM));
        std::optional<Mascara> t;
        if (resultadosMM) {
            // An empty trevo part is accepted as an empty mask; a trevo part that does not parse
            // drops the whole line.
            t = emBranco(parteTrevos(s)) ? std::optional<Mascara>(Mascara{}) : numerosDaLinha(parteTrevos(s));
        }
        if (!m || (resultadosMM && !t)) {
            ++l.ignoradas;
            continue;
        }
        l.mascaras.push_back(*m);
        l.origem.push_back(i);
        if (resultadosMM) l.trevos.push_back(*t);
    }
    return l;
}

// Per-thread tallies: pairs per (ticket size, hits), +Milionária (hits, trevo hits), uncovered results.
struct Parcial {
    // Flattened by ticket-size group: group g, hit count h sits at g × kLargura + h. One Parcial
    // per thread, summed after all threads finish.
    std::vector<std::int64_t> pares; // [grupo * kLargura + h]
    std::vector<std::array<std::int64_t, 3>> trevos;
    std::int64_t conferidos = 0;
    std::int64_t naoCobertos = 0;
    std::vector<std::string> detalhe;
    std::int64_t detalheOmitido = 0;
};

} // namespace

Comparacao leComparacao(std::string_view texto) {
    if (texto == "<") return Comparacao::Menor;
    if (texto == "<=") return Comparacao::MenorIgual;
    if (texto == "=") return Comparacao::Igual;
    if (texto == ">") return Comparacao::Maior;
    if (texto == "<>") return Comparacao::Diferente;
    // Any other text, including ">=", gives MaiorIgual.
    return Comparacao::MaiorIgual;
}

std::string_view textoComparacao(Comparacao c) {
    switch (c) {
    case Comparacao::Menor:
        return "<";
    case Comparacao::MenorIgual:
        return "<=";
    case Comparacao::Igual:
        return "=";
    case Comparacao::Maior:
        return ">";
    case Comparacao::Diferente:
        return "<>";
    default:
        return ">=";
    }
}

bool atende(Comparacao c, int h, int limiar) {
    switch (c) {
    case Comparacao::Menor:
        return h < limiar;
    case Comparacao::MenorIgual:
        return h <= limiar;
    case Comparacao::Igual:
        return h == limiar;
    case Comparacao::MaiorIgual:
        return h >= limiar;
    case Comparacao::Maior:
        return h > limiar;
    case Comparacao::Diferente:
        return false; // offered by the field, never listed
    }
    return false;
}

std::string listaacertos(std::string_view bilhete, std::string_view resultado) {
    // The shorter text is scanned at fixed columns: two-digit groups starting at index 1, 4, 7, up
    // to its trimmed length. Each group found is erased from a copy of the other text, so a number
    // matches once. Ticket " 01 05 09" against " 01 02 03 04 05 06" gives " 01 05".
    const bool bilheteMenor = bilhete.size() <= resultado.size();
    const std::string_view curto = bilheteMenor ? bilhete : resultado;
    std::string outro(bilheteMenor ? resultado : bilhete);
    const std::size_t l = apara(curto).size();
    std::string saida = " ";
    bool primeiro = true;
    for (std::size_t p = 2; p <= l && p + 1 <= curto.size(); p += 3) {
        const std::string_view grupo = curto.substr(p - 1, 2);
        const auto pos = outro.find(grupo);
        if (pos == std::string::npos) continue;
        if (!primeiro) saida += ' ';
        saida += grupo;
        primeiro = false;
        outro.erase(pos, 2);
    }
    return saida;
}

double calculaconferencia(int S, int h, int k, int i) {
    // C(h, i) · C(S − h, k − i) counts the k-number subsets of an S-number ticket that keep
    // exactly i of its h hits. For S = 8, h = 5, k = 6, i = 5 the count is 1 · 3 = 3. A count past
    // 32 bits, which inteiro32 rejects, becomes 0.
    const double v = combinacao(h, i) * combinacao(S - h, k - i);
    try {
        return static_cast<double>(inteiro32(v));
    } catch (const ErroArquitetura32&) {
        return 0;
    }
}

std::optional<ExpansaoMultipla> expansaoDe(const TModalidade& jogo) {
    static const std::map<std::string_view, ExpansaoMultipla> regras = {
        {"LF", {15, 10}}, {"MS", {6, 3}}, {"DS", {6, 2}}, {"DDS", {7, 3}}, {"QI", {5, 1}},
    };
    const auto it = regras.find(jogo.codigomodalidade);
    // Games outside the table get no expansion, so their tickets count by raw hits.
    if (it == regras.end()) return std::nullopt;
    return it->second;
}

namespace {
// Hit counts of tiers 1 to 7 as the conference values them; -1 is a tier it does not value.
const std::vector<int>* faixasValoradas(const TModalidade& jogo, bool segundo) {
    // Entry f is the hit count paid by tier f + 1. LM's tier 6 pays 0 hits, and DS's second draw
    // has no 3-hit tier. Pointers refer to static tables; unlisted games get null.
    static const std::map<std::string_view, std::vector<int>> faixas = {
        {"LF", {15, 14, 13, 12, 11}}, {"MS", {6, 5, 4}},     {"QI", {5, 4, 3, 2}},
        {"TM", {7, 6, 5, 4, 3}},      {"DDS", {7, 6, 5, 4}}, {"LM", {20, 19, 18, 17, 16, 0, 15}},
    };
    static const std::vector<int> dsPrimeiro{6, 5, 4, 3};
    static const std::vector<int> dsSegundo{6, 5, 4};
    if (jogo.codigomodalidade == "DS") return segundo ? &dsSegundo : &dsPrimeiro;
    const auto it = faixas.find(jogo.codigomodalidade);
    return it == faixas.end() ? nullptr : &it->second;
}
} // namespace

bool jogoValorado(const TModalidade& jogo) {
    return faixasValoradas(jogo, false) != nullptr;
}

std::vector<double> tabelaPremios(const TModalidade& jogo, bool segundoSorteio, const TConcurso& concurso,
                                  int sorteados) {
    // Indexed by hit count 0..sorteados. Tiers naming a larger hit count are dropped, and an
    // unreadable value counts as 0. For MS with 6 drawn, premio[6], [5] and [4] take tiers 1, 2
    // and 3.
    std::vector<double> premio(static_cast<std::size_t>(std::max(sorteados, 0)) + 1, 0.0);
    const auto* faixas = faixasValoradas(jogo, segundoSorteio);
    if (!faixas) return premio;
    for (std::size_t f = 0; f < faixas->size() && f < kFaixasConcurso; ++f) {
        const int h = (*faixas)[f];
        if (h < 0 || h >= static_cast<int>(premio.size())) continue;
        premio[static_cast<std::size_t>(h)] = leValor(concurso.listaRateioPremio[f].valor).value_or(0.0);
    }
    return premio;
}

std::optional<ResultadoTrevos> leResultadoMaisMilionaria(std::string_view dezenas, std::string_view trevos) {
    ResultadoTrevos r{" " + normalizaDezenas(dezenas), " " + normalizaDezenas(trevos)};
    // Both parts are normalised behind a leading blank, and the result needs exactly six numbers
    // and two trevos.
    if (numerosDe(r.dezenas) != 6 || numerosDe(r.trevos) != 2) return std::nullopt;
    return r;
}

std::string linhaDigitada(const TModalidade& jogo, std::string_view dezenas, std::string_view trevos) {
    std::string linha = " " + normalizaDezenas(dezenas);
    // The numbers are normalised; the trevos are only trimmed.
    if (maisMilionaria(jogo)) linha += " " + std::string(apara(trevos));
    return linha;
}

CamposSimulacao saiAleatorios(CamposSimulacao c, int apostar, int fixo) {
    // Random picks are limited to [0, min(sorteados, apostar − fixo)], and the fixed count is then
    // cut so both fit in the draw. Sorteados 6, aleatorios 9, apostar 10, fixo 2 gives 6 random
    // and 0 fixed.
    c.aleatorios = std::max(0, std::min({c.aleatorios, c.sorteados, apostar - fixo}));
    if (c.sorteados - c.aleatorios < c.fixosSorteados) c.fixosSorteados = c.sorteados - c.aleatorios;
    return c;
}

CamposSimulacao saiFixosSorteados(CamposSimulacao c, int fixo) {
    // The fixed count is kept in [0, fixo], and the random count is lowered when fixed plus random
    // would exceed sorteados; montaConferencia applies saiAleatorios first.
    c.fixosSorteados = std::max(0, std::min(c.fixosSorteados, fixo));
    if (c.sorteados < c.fixosSorteados + c.aleatorios) c.aleatorios = c.sorteados - c.fixosSorteados;
    return c;
}

std::vector<std::string> sorteiaResultados(const Sorteio& s, Aleatorio& rng, const std::atomic<bool>* parado,
                                           std::atomic<int>* feitos) {
    std::vector<std::string> saida;
    const int disponiveis = static_cast<int>(s.variaveis.size());
    int a = s.modo == ModoConferencia::SimularTodos ? s.sorteados : s.aleatorios;
    // More picks than numbers would never end.
    a = std::clamp(a, 0, disponiveis);
    for (int d = 0; d < s.quantidade; ++d) {
        // The stop is checked once per draw, so a stopped run returns fewer lines than
        // `quantidade`.
        if (parado && parado->load(std::memory_order_relaxed)) break;
        std::vector<char> tomada(static_cast<std::size_t>(disponiveis), 0);
        std::string texto;
        // Distinct variable numbers are picked by rejection: a position already taken is drawn
        // again.
        for (int j = 0; j < a; ++j) {
            int p;
            do
                p = rng.entre(0, disponiveis - 1);
            while (tomada[static_cast<std::size_t>(p)]);
            tomada[static_cast<std::size_t>(p)] = 1;
            texto += " " + s.variaveis[static_cast<std::size_t>(p)];
        }
        std::string trevos;
        if (s.trevos) {
            // Two different trevos from 1..6, added after sorting so they stay behind the numbers.
            const int t1 = rng.entre(1, 6);
            int t2;
            do
                t2 = rng.entre(1, 6);
            while (t2 == t1);
            trevos = doisdigitos(t1) + " " + doisdigitos(t2);
        }
        // The fixed numbers are the first `fixosSorteados` of the field, in field order, and are
        // the same in every draw.
        const int nf = std::min<int>(s.fixosSorteados, static_cast<int>(s.fixos.size()));
        for (int j = 0; j < nf; ++j)
            texto += " " + s.fixos[static_cast<std::size_t>(j)];
        std::string linha = ordenabilhete(texto);
        if (s.trevos) linha += " " + trevos;
        // Trimmed and prefixed with exactly one blank, the form the ticket lines use.
        saida.push_back(" " + std::string(apara(linha)));
        if (feitos) feitos->fetch_add(1, std::memory_order_relaxed);
    }
    return saida;
}

namespace {

// The numbers of a selector field in the order they stand, two digits each.
std::vector<std::string> dezenasDoCampo(std::string_view campo) {
    std::vector<std::string> r;
    std::size_t p = 0;
    while (p < campo.size()) {
        while (p < campo.size() && (branco(campo[p]) || campo[p] == '\n'))
            ++p;
        const std::size_t inicio = p;
        while (p < campo.size() && !branco(campo[p]) && campo[p] != '\n')
            ++p;
        // Tokens are split at blanks and newlines, and each one is brought to two digits by
        // doisdigitos.
        if (p > inicio) r.push_back(doisdigitos(campo.substr(inicio, p - inicio)));
    }
    return r;
}

} // namespace

MontagemConferencia montaConferencia(PedidoConferencia p, const TModalidade& jogo) {
    MontagemConferencia m;
    const bool mm = maisMilionaria(jogo);
    // Checked in order: a typed +Milionária result needs six numbers and two trevos. Then a
    // fechamento with no non-blank line, or no lines at all, is refused.
    if (mm && p.modo == ModoConferencia::Digitado &&
        !leResultadoMaisMilionaria(p.dezenasDigitadas, p.trevosDigitados)) {
        m.erro = kCompleteTrevos;
        return m;
    }
    if (std::all_of(p.fechamento.begin(), p.fechamento.end(), emBranco)) {
        m.erro = kFechamentoVazio;
        return m;
    }
    m.campos = saiFixosSorteados(saiAleatorios({p.sorteados, p.aleatorios, p.fixosSorteados}, p.apostar, p.fixo),
                                 p.fixo);

    EntradaConferencia& e = m.entrada;
    e.jogo = &jogo;
    e.modo = p.modo;
    e.fechamento = std::move(p.fechamento);
    e.trevos = std::move(p.trevos);
    e.sorteados = p.sorteados;
    e.garantia = p.garantia;
    e.premios = p.premios;
    e.detalhar = p.detalhar;
    e.comparacao = p.comparacao;
    e.limiar = p.limiar;
    e.universo = p.universo;
    // Prizes are valued only when a contest is given; otherwise `premio` stays as
    // EntradaConferencia starts it.
    if (p.concurso) e.premio = tabelaPremios(jogo, p.segundoSorteio, *p.concurso, p.sorteados);

    const auto sorteio = [&] {
        Sorteio s;
        s.modo = p.modo;
        // Between 1 and 99999 simulated draws.
        s.quantidade = std::clamp(p.quantidade, 1, 99999);
        s.sorteados = p.sorteados;
        s.universo = p.universo;
        s.trevos = mm;
        return s;
    };
    switch (p.modo) {
    case ModoConferencia::SimularVariaveis: {
        Sorteio s = sorteio();
        s.variaveis = dezenasDoCampo(p.campoVariaveis);
        s.fixos = dezenasDoCampo(p.campoFixos);
        // selecaoConfere tells whether the fields hold exactly `apostar` numbers with `fixo` of
        // them fixed. Extra variable numbers are still cut to apostar − fixo.
        m.selecaoConfere = static_cast<int>(s.variaveis.size() + s.fixos.size()) == p.apostar &&
                           static_cast<int>(s.fixos.size()) == p.fixo;
        const auto variaveis = static_cast<std::size_t>(std::max(0, p.apostar - p.fixo));
        if (s.variaveis.size() > variaveis) s.variaveis.resize(variaveis);
        // For +Milionária the draw is six random variable numbers and no fixed ones, whatever the
        // fields asked.
        if (mm) m.campos = {p.sorteados, 6, 0};
        s.aleatorios = e.aleatorios = m.campos.aleatorios;
        s.fixosSorteados = e.fixosSorteados = m.campos.fixosSorteados;
        e.apostar = p.apostar;
        e.fixo = p.fixo;
        e.camposVariaveis = std::move(p.campoVariaveis);
        e.camposFixos = std::move(p.campoFixos);
        m.sorteio = std::move(s);
        break;
    }
    case ModoConferencia::SimularTodos: {
        // Every number of the game; the selection and the criterion stay out of it.
        Sorteio s = sorteio();
        for (int n = 1; n <= p.universo; ++n)
            s.variaveis.push_back(doisdigitos(n));
        e.apostar = p.universo;
        m.sorteio = std::move(s);
        break;
    }
    case ModoConferencia::Digitado:
        e.resultados = {linhaDigitada(jogo, p.dezenasDigitadas, p.trevosDigitados)};
        break;
    case ModoConferencia::Carregados:
        e.resultados = std::move(p.carregados);
        break;
    }
    return m;
}

std::string textoReais(double v) {
    return "R$ " + textoMoeda(v);
}

Contagem contaConferencia(const EntradaConferencia& e, const std::atomic<bool>* parado,
                          std::atomic<std::int64_t>* feitos, const SaidaDetalhe* saida) {
    const TModalidade& jogo = *e.jogo;
    const bool mm = maisMilionaria(jogo);
    // Tickets parse as plain lines; results split into numbers and trevos only for +Milionária;
    // trevo lines are a separate list of masks.
    const Linhas bilhetes = leLinhas(e.fechamento, false);
    const Linhas resultados = leLinhas(e.resultados, mm);
    Linhas trevos;
    if (mm) trevos = leLinhas(e.trevos, false);

    Contagem c;
    c.bilhetes = static_cast<std::int64_t>(bilhetes.mascaras.size());
    c.resultados = static_cast<std::int64_t>(resultados.mascaras.size());
    // Ignored trevo lines are not added to this count.
    c.linhasIgnoradas = bilhetes.ignoradas + resultados.ignoradas;
    c.acertos.assign(static_cast<std::size_t>(std::max(e.sorteados, 0)) + 1, 0);
    if (mm) c.trevos.assign(c.acertos.size(), {0, 0, 0});

    // Tickets grouped by size so the expansion runs once per (size, hits) at the end.
    std::vector<int> tamanhos;
    std::vector<std::uint32_t> base(bilhetes.mascaras.size());
    std::vector<std::uint64_t> lo(bilhetes.mascaras.size()), hi(bilhetes.mascaras.size());
    bool usaAlto = false;
    // Each distinct ticket size gets a group, and base[t] is its offset in the flattened pair
    // table: sizes 6, 7, 6 give bases 0, 101, 0. `lo` and `hi` are copied to flat arrays for the
    // inner loops.
    for (std::size_t t = 0; t < bilhetes.mascaras.size(); ++t) {
        const int S = bilhetes.mascaras[t].conta();
        auto it = std::find(tamanhos.begin(), tamanhos.end(), S);
        if (it == tamanhos.end()) it = tamanhos.insert(tamanhos.end(), S);
        base[t] = static_cast<std::uint32_t>((it - tamanhos.begin()) * kLargura);
        lo[t] = bilhetes.mascaras[t].lo;
        hi[t] = bilhetes.mascaras[t].hi;
        // When no ticket or result uses the high word, the fast loop below counts the low word
        // only.
        usaAlto |= hi[t] != 0;
    }
    for (const auto& r : resultados.mascaras)
        usaAlto |= r.hi != 0;

    // Guarantee count per hit count; -1 marks a count beyond 32 bits.
    std::array<std::int64_t, kLargura> garantia{};
    // garantia[h] is C(h, g), the g-number subsets among a ticket's h hits, and 0 below g. With g
    // = 4, h = 5 the term is 5. The per-result sum is compared to e.premios.
    for (int h = 0; h <= kMaxAcertos; ++h) {
        if (h < e.garantia) continue;
        if (h == e.garantia) {
            garantia[static_cast<std::size_t>(h)] = 1;
            continue;
        }
        try {
            garantia[static_cast<std::size_t>(h)] = inteiro32(combinacao(h, e.garantia));
        } catch (const ErroArquitetura32&) {
            garantia[static_cast<std::size_t>(h)] = -1;
        }
    }

    // Trevo hits of every trevo line against each result: the same for every ticket.
    std::vector<std::array<std::int64_t, 3>> trevosPorResultado;
    if (mm) {
        trevosPorResultado.assign(resultados.mascaras.size(), {0, 0, 0});
        // For each result, this counts how many trevo lines hit 0, 1 or 2 of its trevos.
        for (std::size_t r = 0; r < resultados.mascaras.size(); ++r)
            for (const auto& t : trevos.mascaras) {
                const int th = acertos(t, resultados.trevos[r]);
                if (th <= 2) ++trevosPorResultado[r][static_cast<std::size_t>(th)];
            }
    }

    const std::size_t nr = resultados.mascaras.size();
    const std::size_t nt = bilhetes.mascaras.size();
    // A stream of detail lines keeps result order only on one thread.
    const int nthreads =
        saida ? 1 : std::clamp<int>(e.threads, 1, static_cast<int>(std::max<std::size_t>(nr, 1)));
    std::vector<Parcial> parciais(static_cast<std::size_t>(nthreads));

    const auto poe = [saida](Parcial& p, std::string&& linha) {
        if (saida)
            (*saida)(linha);
        else
            p.detalhe.push_back(std::move(linha));
    };
    const auto trabalha = [&](int j) {
        Parcial& p = parciais[static_cast<std::size_t>(j)];
        p.pares.assign(tamanhos.size() * kLargura, 0);
        if (mm) p.trevos.assign(kLargura, {0, 0, 0});
        // Worker j takes results [nr·j/n, nr·(j+1)/n): contiguous, with no overlap or gap. Ten
        // results on three threads split into 0–3, 3–6 and 6–10.
        const std::size_t de = nr * static_cast<std::size_t>(j) / static_cast<std::size_t>(nthreads);
        const std::size_t ate = nr * static_cast<std::size_t>(j + 1) / static_cast<std::size_t>(nthreads);
        // Details and +Milionária need per-result hit counts and text, so they take this path.
        const bool lento = e.detalhar || mm;
        std::array<std::int64_t, kLargura> porAcerto{};
        for (std::size_t r = de; r < ate; ++r) {
            if (parado && parado->load(std::memory_order_relaxed)) break;
            const std::uint64_t rlo = resultados.mascaras[r].lo;
            const std::uint64_t rhi = resultados.mascaras[r].hi;
            std::int64_t soma = 0;
            if (!lento) {
                std::int64_t* pares = p.pares.data();
                if (usaAlto) {
                    for (std::size_t t = 0; t < nt; ++t) {
                        const int h = std::popcount(lo[t] & rlo) + std::popcount(hi[t] & rhi);
                        ++pares[base[t] + static_cast<unsigned>(h)];
                        soma += garantia[static_cast<std::size_t>(h)];
                    }
                } else {
                    for (std::size_t t = 0; t < nt; ++t) {
                        const int h = std::popcount(lo[t] & rlo);
                        ++pares[base[t] + static_cast<unsigned>(h)];
                        soma += garantia[static_cast<std::size_t>(h)];
                    }
                }
            } else {
                porAcerto.fill(0);
                bool listou = false;
                const std::string& linha = e.resultados[resultados.origem[r]];
                // Canonical texts: the hit list reads numbers at fixed columns.
                const std::string dezenas = textoDe(resultados.mascaras[r]);
                for (std::size_t t = 0; t < nt; ++t) {
                    const int h = std::popcount(lo[t] & rlo) + std::popcount(hi[t] & rhi);
                    ++p.pares[base[t] + static_cast<unsigned>(h)];
                    ++porAcerto[static_cast<std::size_t>(h)];
                    soma += garantia[static_cast<std::size_t>(h)];
                    if (e.detalhar && atende(e.comparacao, h, e.limiar)) {
                        listou = true;
                        // Lines past the kept ones are counted, not written out.
                        if (!saida && p.detalhe.size() >= e.detalheMaximo) {
                            p.detalheOmitido += h >= 1 ? 4 : 3;
                            continue;
                        }
                        const std::string b = textoDe(bilhetes.mascaras[t]);
                        poe(p, std::to_string(bilhetes.origem[t] + 1) + "º bilhete -> " + b);
                        if (h >= 1) poe(p, "Número(s) acertado(s) -> " + listaacertos(b, dezenas));
                        poe(p, std::to_string(h) + " acerto(s)");
                        poe(p, std::string());
                    }
                }
                // Tickets with h hits times trevo lines with th trevo hits: 3 tickets with 4 hits
                // and 2 lines with 1 trevo hit add 6 to [4][1].
                if (mm)
                    for (std::size_t h = 0; h < kLargura; ++h)
                        for (std::size_t th = 0; th < 3; ++th)
                            p.trevos[h][th] += porAcerto[h] * trevosPorResultado[r][th];
                // The two-line footer of a listed result counts as omitted once the cap is
                // reached.
                if (listou && !saida && p.detalhe.size() >= e.detalheMaximo) {
                    p.detalheOmitido += 2;
                } else if (listou) {
                    poe(p, "--- O(s) bilhete(s) acima foi(foram) conferido(s) no " +
                               std::to_string(resultados.origem[r] + 1) + "º resultado: " + linha);
                    poe(p, std::string());
                }
            }
            // A negative term is a count beyond 32 bits; it shows up as a negative or shrunk sum only
            // when such a hit count occurred, which the pair table tells after the run.
            if (soma < e.premios) ++p.naoCobertos;
            ++p.conferidos;
            if (feitos) feitos->fetch_add(1, std::memory_order_relaxed);
        }
    };

    // With one thread the work runs on the caller. Otherwise each jthread joins when `fios` leaves
    // scope, so every Parcial is complete before the merge.
    if (nthreads == 1) {
        trabalha(0);
    } else {
        std::vector<std::jthread> fios;
        for (int j = 0; j < nthreads; ++j)
            fios.emplace_back(trabalha, j);
    }

    std::vector<std::int64_t> pares(tamanhos.size() * kLargura, 0);
    for (auto& p : parciais) {
        for (std::size_t i = 0; i < pares.size(); ++i)
            pares[i] += p.pares[i];
        if (mm)
            for (std::size_t h = 0; h < c.trevos.size(); ++h)
                for (std::size_t th = 0; th < 3; ++th)
                    c.trevos[h][th] += p.trevos[h][th];
        c.conferidos += p.conferidos;
        c.naoCobertos += p.naoCobertos;
        // Each part kept its first lines, so the first ones overall are among them.
        for (auto& l : p.detalhe) {
            // Lines past detalheMaximo after merging count as omitted.
            if (c.detalhe.size() < e.detalheMaximo)
                c.detalhe.push_back(std::move(l));
            else
                ++c.detalheOmitido;
        }
        c.detalheOmitido += p.detalheOmitido;
    }

    const auto regra = expansaoDe(jogo);
    // D is the size of the first result; the expansion spreads hits from D down.
    const int D = resultados.mascaras.empty() ? 0 : resultados.mascaras.front().conta();
    std::vector<std::int64_t> total(kLargura, 0);
    for (std::size_t g = 0; g < tamanhos.size(); ++g) {
        const int S = tamanhos[g];
        for (int h = 0; h <= kMaxAcertos; ++h) {
            const std::int64_t n = pares[g * kLargura + static_cast<std::size_t>(h)];
            if (n == 0) continue;
            // Throws ErroArquitetura32 when a hit count whose guarantee term exceeded 32 bits
            // actually occurred.
            if (garantia[static_cast<std::size_t>(h)] < 0) throw ErroArquitetura32();
            // A ticket bigger than the rule's `k` with more than `minimo` hits counts as its
            // k-number subsets, spread by hits through calculaconferencia; any other ticket counts
            // once at its raw hit count.
            if (regra && S > regra->k && h > regra->minimo) {
                for (int i = D; i > regra->minimo; --i)
                    total[static_cast<std::size_t>(i)] +=
                        n * static_cast<std::int64_t>(calculaconferencia(S, h, regra->k, i));
            } else {
                total[static_cast<std::size_t>(h)] += n;
            }
        }
    }
    // Only hit counts 0..sorteados are reported.
    for (std::size_t h = 0; h < c.acertos.size() && h < total.size(); ++h)
        c.acertos[h] = total[h];
    return c;
}

std::vector<std::string> relatorioConferencia(const EntradaConferencia& e, const Contagem& c) {
    std::vector<std::string> l = cabecalhoConferencia(e, c);
    l.insert(l.end(), c.detalhe.begin(), c.detalhe.end());
    // Shown only when the per-part caps or the merge cap dropped lines.
    if (c.detalheOmitido > 0)
        l.push_back("(mais " + textoMilhar(c.detalheOmitido) +
                    " linha(s) de detalhe não exibida(s): \"Salvar relatório\" grava o relatório completo)");
    const auto totais = totaisConferencia(e, c);
    l.insert(l.end(), totais.begin(), totais.end());
    return l;
}

std::vector<std::string> cabecalhoConferencia(const EntradaConferencia& e, const Contagem& c) {
    std::vector<std::string> l;
    const auto num = [](auto v) { return std::to_string(v); };
    switch (e.modo) {
    case ModoConferencia::SimularVariaveis:
        // Each line pair appears only when its count is positive, so a selection with no random
        // and no fixed picks has no header of its own.
        if (e.aleatorios > 0) {
            l.push_back("Simulado com " + num(e.aleatorios) + " número(s) aleatório(s) entre " +
                        num(e.apostar - e.fixo) + " número(s) variável(eis) selecionado(s).");
            l.push_back("Número(s) variável(eis) selecionado(s): " + e.camposVariaveis);
        }
        if (e.fixosSorteados > 0) {
            l.push_back("Esta simulação inclui " + num(e.fixosSorteados) + " número(s) fixo(s).");
            l.push_back("Número(s) fixo(s) selecionado(s): " + e.camposFixos);
        }
        break;
    case ModoConferencia::SimularTodos:
        l.push_back("Simulado com " + num(e.sorteados) + " número(s) quaisquer entre " + num(e.universo) +
                    " número(s) da modalidade lotérica selecionada.");
        break;
    case ModoConferencia::Digitado:
        l.push_back("Conferência com número(s) digitado(s).");
        break;
    case ModoConferencia::Carregados:
        l.push_back("Conferência com o(s) resultado(s) carregado(s).");
        break;
    }
    l.push_back("---");
    // The count covers tickets and results only, not trevo lines.
    if (c.linhasIgnoradas > 0) l.push_back(num(c.linhasIgnoradas) + " linha(s) ignorada(s)");
    return l;
}

std::vector<std::string> totaisConferencia(const EntradaConferencia& e, const Contagem& c) {
    const TModalidade& jogo = *e.jogo;
    std::vector<std::string> l;
    // Counts with thousands dots: they run into the millions.
    const auto num = [](auto v) { return textoMilhar(static_cast<long long>(v)); };
    if (e.detalhar) l.emplace_back();
    l.push_back("--- Conferência do Fechamento: ");

    const bool mm = maisMilionaria(jogo);
    const bool valorado = jogoValorado(jogo);
    double premioTotal = 0;
    for (int h = 0; h <= e.sorteados && h < static_cast<int>(c.acertos.size()); ++h) {
        const std::int64_t n = c.acertos[static_cast<std::size_t>(h)];
        const std::string base = " acerto(s) de " + num(h) + " ponto(s)";
        // +Milionária gives three lines per hit count, one for each trevo count 0..2, and no
        // money; its prizes are not summed.
        if (mm) {
            for (int t = 0; t < 3; ++t)
                l.push_back(num(c.trevos[static_cast<std::size_t>(h)][static_cast<std::size_t>(t)]) + base +
                            " com " + num(t) + " trevo(s)");
            continue;
        }
        const double v =
            valorado && h < static_cast<int>(e.premio.size()) ? e.premio[static_cast<std::size_t>(h)] : 0;
        // A count is valued only for a listed game with a positive prize at that hit count.
        if (v > 0) {
            l.push_back(num(n) + base + " = " + textoReais(static_cast<double>(n) * v));
            premioTotal += static_cast<double>(n) * v;
        } else {
            l.push_back(num(n) + base);
        }
    }
    if (valorado) {
        // The cost is the fechamento's cost once per result checked.
        const double custo = e.custoFechamento * static_cast<double>(c.resultados);
        l.push_back("--- Totais:");
        l.push_back("Valor do provável prêmio: " + textoReais(premioTotal));
        l.push_back("Quantidade de bilhetes do fechamento: " + num(c.bilhetes));
        l.push_back("Quantidade de combinações para conferência: " + num(c.resultados));
        l.push_back("Total de jogos conferidos: " + num(c.bilhetes * c.resultados));
        if (custo > 0) {
            // Compared in cents: the figures are money.
            const long long totalC = std::llround(premioTotal * 100), custoC = std::llround(custo * 100);
            l.push_back("---");
            l.push_back("Custo provável do jogo: " + textoReais(custo));
            if (totalC > custoC)
                l.push_back("Lucro provável de: " + textoReais(premioTotal - custo));
            else if (totalC == custoC)
                l.push_back("Retorno provável de: " + textoReais(custo));
            else
                l.push_back("Prejuízo provável de: " + textoReais(custo - premioTotal));
        }
        l.push_back("---");
        l.push_back("Importante -> Os valores exibidos nesta tela são teóricos.");
        l.push_back("-> Caso tenha apostado, confira o resultado REAL com a C.E.F.");
        l.push_back("---");
    }
    const std::int64_t cobertos = c.conferidos - c.naoCobertos;
    // Messages in order: nothing checked, every result covered, none covered, then the
    // covered/uncovered split.
    if (const auto nada = nadaConferido(c)) {
        l.emplace_back(*nada);
    } else if (c.naoCobertos == 0) {
        l.push_back("Garantia de fechamento em todos da amostragem.");
    } else if (cobertos == 0) {
        l.push_back("Amostragem sem garantia.");
    } else {
        l.push_back("Garantia de fechamento em " + num(cobertos) + " da amostragem.");
        l.push_back("Sem garantia em " + num(c.naoCobertos) + " da amostragem.");
    }
    // Simulated draws are a uniform sample of every draw the simulation can make.
    if ((e.modo == ModoConferencia::SimularTodos || e.modo == ModoConferencia::SimularVariaveis) &&
        c.conferidos > 0) {
        // The estimate's population is C(universo, sorteados) for SimularTodos, and the random
        // picks among the apostar − fixo variable numbers for SimularVariaveis.
        const ContagemExata possiveis = e.modo == ModoConferencia::SimularTodos
                                            ? sorteiosExatos(e.universo, e.sorteados)
                                            : sorteiosExatos(e.apostar - e.fixo, std::min(e.aleatorios, e.apostar - e.fixo));
        l.push_back(linhaEstimativa(static_cast<std::uint64_t>(cobertos), static_cast<std::uint64_t>(c.conferidos),
                                    possiveis, "cobertos"));
    }
    return l;
}

} // namespace kembra
