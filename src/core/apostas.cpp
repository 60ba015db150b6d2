/*
 * Reads a closure file into a bet's tickets, validates bets, and checks them draw by draw.
 * confereAposta finds each contest and draw of the bet through busca and passes it to
 * confereSorteio. confereSorteio counts hits with the conference and values them from the
 * contest's prize tiers. situacaoDe folds those checks into status, hit and prize texts.
 * movimentos turns bets and their checks into dated money flows, which resumoApostas groups by
 * game and month and saldoAcumulado accumulates day by day. The CSV writers add a BOM, separate
 * fields with ";", use a decimal comma and end lines with CR LF.
 */
#include "apostas.h"

#include "bilhete.h"
#include "conferencia.h"
#include "custo.h"
#include "resultados.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <tuple>

namespace kembra {

namespace {

std::string textoInteiro(long long v) {
    return std::to_string(v);
}

// Hit counts the game's tiers pay in this draw: a contest whose every tier is worth 1 shows them.
std::vector<bool> acertosPremiados(const TModalidade& jogo, int sorteados) {
    // Every tier is set to "1", so tabelaPremios returns a positive value exactly at the hit
    // counts the game pays. The index is the hit count.
    TConcurso todos;
    for (auto& f : todos.listaRateioPremio)
        f.valor = "1";
    const std::vector<double> tabela = tabelaPremios(jogo, false, todos, sorteados);
    std::vector<bool> premiado(tabela.size());
    for (std::size_t h = 0; h < tabela.size(); ++h)
        premiado[h] = tabela[h] > 0;
    return premiado;
}

int numeroDoPar(std::string_view par) {
    int v = 0;
    std::from_chars(par.data(), par.data() + par.size(), v);
    // A pair that reads as 0 is taken as 100, so "00" stands for 100. For example, "07" gives 7
    // and "00" gives 100.
    return v == 0 ? 100 : v;
}

// The ticket fits the game: its size within the ticket bounds, every number in the pool.
bool cabeNoJogo(const TModalidade& jogo, std::string_view bilhete) {
    const int n = numerosDe(bilhete);
    if (!jogo.limites.marcado.contem(n)) return false;
    // Numbers sit two digits after each blank, at positions 1, 4, 7, and so on. For example, " 05
    // 12" yields "05" at 1 and "12" at 4.
    for (std::size_t p = 1; p + 1 < bilhete.size(); p += 3)
        if (numeroDoPar(bilhete.substr(p, 2)) > jogo.universo) return false;
    return true;
}

std::string dinheiro(double v) {
    return textoReais(v);
}

std::string csvDecimal(double v) {
    char buf[64];
    // Two decimals, with the point then replaced by a comma: 1234.5 gives "1234,50".
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// A field as spreadsheets read it: quoted when it holds the separator, a quote or a line end.
std::string csvCampo(std::string_view t) {
    if (t.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(t);
    std::string r = "\"";
    for (char c : t) {
        // Inner quotes are doubled: a"b becomes "a""b".
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

std::string csvLinha(const std::vector<std::string>& campos) {
    std::string l;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (i) l += ';';
        l += csvCampo(campos[i]);
    }
    return l + "\r\n";
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

struct Movimento {
    std::string dia; // ISO
    std::string jogo;
    double gasto = 0;
    double ganho = 0;
    bool aConfirmar = false;
    bool registro = false;
};

std::vector<Movimento> movimentos(const std::vector<ApostaConferida>& apostas) {
    std::vector<Movimento> m;
    for (const auto& [a, conferencias] : apostas) {
        // The registration movement is the bet's cost times the player's share, dated on the
        // registration day. registro marks it as a bet for the monthly count.
        m.push_back({a.registrada, a.jogo, a.custo * a.parte(), 0, false, true});
        for (const auto& c : conferencias) {
            // A draw that paid nothing moves no money.
            if (c.premio <= 0 && !c.aConfirmar) continue;
            // A prize is dated on its draw day, or on the registration day when the draw date does
            // not parse.
            const std::string dia = diaIso(c.data);
            m.push_back(
                {dia.empty() ? a.registrada : dia, a.jogo, 0, c.premio * a.parte(), c.aConfirmar, false});
        }
    }
    // ISO dates sort chronologically as text. The stable sort keeps movements of the same day in
    // the order they were built.
    std::stable_sort(m.begin(), m.end(),
                     [](const Movimento& x, const Movimento& y) { return x.dia < y.dia; });
    return m;
}

int anoDe(std::string_view dia) {
    int v = 0;
    // Year from the first four characters. Stays 0 when the text is short or not numeric.
    if (dia.size() >= 4) std::from_chars(dia.data(), dia.data() + 4, v);
    return v;
}

int mesDe(std::string_view dia) {
    int v = 0;
    // Month from characters 5..6 of "YYYY-MM-DD".
    if (dia.size() >= 7) std::from_chars(dia.data() + 5, dia.data() + 7, v);
    return v;
}

} // namespace

bool aceitaApostas(const TModalidade& jogo) {
    return !jogo.codigoConcurso.empty() && !jogo.concursoAposAON && jogo.universo > 0;
}

std::vector<std::string> codigosSorteios(const TModalidade& jogo) {
    // The second code is added only for games with codigoConcurso2. In confereAposta its index
    // plus one becomes the draw number.
    std::vector<std::string> c{std::string(codigoconcurso(jogo, false, false))};
    if (!jogo.codigoConcurso2.empty()) c.emplace_back(codigoconcurso(jogo, true, false));
    return c;
}

int teimosinhaMaxima(const TModalidade& jogo) {
    int maximo = 1;
    for (std::string_view t : jogo.teimosinha) {
        int v = 0;
        // An entry that does not parse stays 0, so the maximum never drops below 1.
        std::from_chars(t.data(), t.data() + t.size(), v);
        maximo = std::max(maximo, v);
    }
    return maximo;
}

LeituraAposta leBilhetesAposta(const TModalidade& jogo, const std::vector<std::string>& linhas) {
    LeituraAposta r;
    for (const auto& l : linhas) {
        const std::string_view linha = apara(l);
        // Any line containing "//" is skipped as a comment, wherever the marker sits.
        if (linha.empty() || linha.find("//") != std::string_view::npos) continue;
        // Trevo lines are kept as read and are never counted as invalid.
        if (linha.starts_with("MM")) {
            r.trevos.emplace_back(linha);
            continue;
        }
        const auto b = leiaBilhete(linha);
        // Unreadable tickets and tickets outside the game's size or pool both count as invalid.
        if (b && cabeNoJogo(jogo, *b))
            r.bilhetes.push_back(*b);
        else
            ++r.invalidas;
    }
    return r;
}

double custoAposta(const TModalidade& jogo, const std::vector<std::string>& bilhetes, std::size_t linhasTrevo,
                   double preco, int concursos) {
    double total = 0;
    for (const auto& b : bilhetes) {
        DadosCusto d;
        d.jogo = jogo.nome;
        d.linhas = 1;
        d.marcado = numerosDe(b);
        d.preco = preco;
        // Each ticket is priced alone as one line of its own size, and the trevo line count passed
        // is at least 1.
        d.linhasTrevo = std::max<std::size_t>(linhasTrevo, 1);
        total += calculavalor(d);
    }
    // For example, two tickets at 10 each over 3 contests cost 60. A contest count below 1 is
    // taken as 1.
    return total * std::max(concursos, 1);
}

std::string validaAposta(const Aposta& a) {
    const TModalidade* jogo = porCodigo(a.jogo);
    if (!jogo || !aceitaApostas(*jogo))
        return "O jogo " + a.jogo + " não tem resultados para conferir apostas.";
    if (a.bilhetes.empty()) return "A aposta não tem nenhum bilhete.";
    if (a.primeiroConcurso < 1) return "O concurso tem que ser maior que zero.";
    const int maximo = teimosinhaMaxima(*jogo);
    if (a.concursos < 1 || a.concursos > maximo)
        return "A teimosinha do jogo vai de 1 a " + textoInteiro(maximo) + " concursos.";
    if (a.cotasTotal < 1 || a.cotasMinhas < 1 || a.cotasMinhas > a.cotasTotal)
        return "As cotas são MINHAS/TOTAL, com 1 <= MINHAS <= TOTAL.";
    // Written as a negated >= so that a NaN cost is refused too, since any comparison with NaN is
    // false.
    if (!(a.custo >= 0)) return "O custo não pode ser negativo.";
    return {};
}

ConferenciaSorteio confereSorteio(const TModalidade& jogo, const std::vector<std::string>& bilhetes,
                                  int sorteio, const TConcurso& concurso) {
    const bool segundo = sorteio == 2;
    const std::string codigo(codigoconcurso(jogo, segundo, false));
    const int sorteados = sorteadosDe(jogo);
    ConferenciaSorteio r;
    r.concurso = static_cast<int>(leInteiro(concurso.numero).value_or(0));
    r.sorteio = sorteio;
    r.data = concurso.dataApuracao;
    r.resultado = linhaResultado(codigo, concurso);

    EntradaConferencia e;
    e.jogo = &jogo;
    e.modo = ModoConferencia::Carregados;
    e.fechamento = bilhetes;
    // The draw is checked as the only loaded result, with guarantee 0, so acertos holds the number
    // of simple bets per hit count.
    e.resultados = {" " + r.resultado};
    e.sorteados = sorteados;
    e.garantia = 0;
    r.acertos = contaConferencia(e).acertos;

    // The second draw's file holds its own tiers in the first draw's order, 3 hits included: the operator
    // pays them, so both draws are valued alike.
    const std::vector<double> valores = tabelaPremios(jogo, false, concurso, sorteados);
    const std::vector<bool> premiado = acertosPremiados(jogo, sorteados);
    for (std::size_t h = 0; h < r.acertos.size() && h < valores.size(); ++h) {
        // Hit counts with no bets, and tiers the game does not pay, are skipped. A paid tier whose
        // value is not yet positive marks the prize as pending instead of adding money. For
        // example, 2 bets with 4 hits at 100 each add 200.
        if (r.acertos[h] == 0 || !premiado[h]) continue;
        if (valores[h] > 0)
            r.premio += static_cast<double>(r.acertos[h]) * valores[h];
        else
            r.aConfirmar = true;
    }
    return r;
}

std::vector<ConferenciaSorteio> confereAposta(const Aposta& a, const BuscaConcurso& busca) {
    std::vector<ConferenciaSorteio> r;
    const TModalidade* jogo = porCodigo(a.jogo);
    if (!jogo || !aceitaApostas(*jogo)) return r;
    const std::vector<std::string> codigos = codigosSorteios(*jogo);
    // Contests run from primeiroConcurso through ultimoConcurso, covering the whole teimosinha.
    for (int n = a.primeiroConcurso; n <= a.ultimoConcurso(); ++n) {
        for (std::size_t s = 0; s < codigos.size(); ++s) {
            const auto c = busca(codigos[s], n);
            // A contest file without numbers is no result yet.
            if (!c || apara(c->listaDezenas).empty()) continue;
            // s + 1 numbers the draws 1 and 2, matching confereSorteio's second-draw test.
            r.push_back(confereSorteio(*jogo, a.bilhetes, static_cast<int>(s) + 1, *c));
        }
    }
    return r;
}

SituacaoAposta situacaoDe(const Aposta& a, const std::vector<ConferenciaSorteio>& conferencias) {
    SituacaoAposta s;
    const TModalidade* jogo = porCodigo(a.jogo);
    // A bet on an unknown game is treated as having one draw per contest.
    const std::size_t sorteios = jogo ? codigosSorteios(*jogo).size() : 1;
    std::map<int, std::size_t> porConcurso;
    std::vector<std::string> partes;
    for (const auto& c : conferencias) {
        // Checks outside the bet's contest range are ignored for counts, prizes and texts.
        if (c.concurso < a.primeiroConcurso || c.concurso > a.ultimoConcurso()) continue;
        ++porConcurso[c.concurso];
        s.premio += c.premio;
        s.aConfirmar = s.aConfirmar || c.aConfirmar;
        std::string parte =
            textoInteiro(c.concurso) + (sorteios > 1 ? " (" + textoInteiro(c.sorteio) + "º)" : "");
        std::string acertos;
        // The best three hit counts that occurred tell the story; zero hits says little.
        int mostrados = 0;
        // Walks from the highest hit count down to 1, skipping zero counts, and shows at most
        // three. For example, "2 × 5, 7 × 4" means two bets with 5 hits and seven with 4.
        for (std::size_t h = c.acertos.size(); h-- > 1 && mostrados < 3;) {
            if (c.acertos[h] == 0) continue;
            acertos += (acertos.empty() ? "" : ", ") + textoInteiro(c.acertos[h]) + " × " + textoInteiro(h);
            ++mostrados;
        }
        partes.push_back(parte + ": " + (acertos.empty() ? "nenhum acerto" : acertos));
    }
    for (const auto& [n, vistos] : porConcurso)
        if (vistos >= sorteios) ++s.conferidos;
    s.conferida = s.conferidos >= a.concursos;
    s.premioCota = s.premio * a.parte();
    s.status = std::string(s.conferida ? kConferida : kAguardando);
    for (const auto& p : partes)
        s.acertos += (s.acertos.empty() ? "" : "; ") + p;
    // Only a pending prize shows the pending text alone. A known value plus a pending part shows
    // both. Otherwise money is shown only when some check exists, and with none textoPremio stays
    // empty.
    if (s.aConfirmar && s.premioCota <= 0)
        s.textoPremio = std::string(kPremioAConfirmar);
    else if (s.aConfirmar)
        s.textoPremio = dinheiro(s.premioCota) + " + " + std::string(kPremioAConfirmar);
    else if (!conferencias.empty())
        s.textoPremio = dinheiro(s.premioCota);
    return s;
}

std::vector<LinhaResumo> resumoApostas(const std::vector<ApostaConferida>& apostas, int ano) {
    // The map key (game, year, month) yields the rows ordered by game, then year, then month.
    std::map<std::tuple<std::string, int, int>, LinhaResumo> grupos;
    for (const Movimento& m : movimentos(apostas)) {
        const int a = anoDe(m.dia);
        if (ano != 0 && a != ano) continue;
        LinhaResumo& l = grupos[{m.jogo, a, mesDe(m.dia)}];
        l.jogo = m.jogo;
        l.ano = a;
        l.mes = mesDe(m.dia);
        // Only registration movements add to the bet count. Prize movements add only money.
        l.apostas += m.registro ? 1 : 0;
        l.gasto += m.gasto;
        l.ganho += m.ganho;
        l.aConfirmar = l.aConfirmar || m.aConfirmar;
    }
    std::vector<LinhaResumo> r;
    for (auto& [chave, l] : grupos)
        r.push_back(l);
    return r;
}

std::vector<PontoSaldo> saldoAcumulado(const std::vector<ApostaConferida>& apostas, int ano) {
    std::vector<PontoSaldo> r;
    double saldo = 0;
    for (const Movimento& m : movimentos(apostas)) {
        if (ano != 0 && anoDe(m.dia) != ano) continue;
        saldo += m.ganho - m.gasto;
        // Several movements on one day collapse into a single point holding the balance after the
        // last of them. This relies on movimentos being sorted by day.
        if (!r.empty() && r.back().dia == m.dia)
            r.back().saldo = saldo;
        else
            r.push_back({m.dia, saldo});
    }
    return r;
}

std::string csvApostas(const std::vector<ApostaConferida>& apostas) {
    // The BOM goes first so spreadsheets read the text as UTF-8.
    std::string s(kBom);
    s += csvLinha({"Id", "Jogo", "Registrada", "Primeiro concurso", "Concursos", "Cotas", "Bilhetes", "Custo",
                   "Custo da cota", "Situação", "Acertos", "Prêmio da cota", "Prêmio a confirmar", "Nota"});
    for (const auto& [a, conferencias] : apostas) {
        const SituacaoAposta st = situacaoDe(a, conferencias);
        s += csvLinha({textoInteiro(a.id), a.jogo, a.registrada, textoInteiro(a.primeiroConcurso),
                       textoInteiro(a.concursos),
                       textoInteiro(a.cotasMinhas) + "/" + textoInteiro(a.cotasTotal),
                       textoInteiro(static_cast<long long>(a.bilhetes.size())), csvDecimal(a.custo),
                       csvDecimal(a.custo * a.parte()), st.status, st.acertos, csvDecimal(st.premioCota),
                       st.aConfirmar ? "sim" : "não", a.nota});
    }
    return s;
}

std::string csvResumo(const std::vector<LinhaResumo>& linhas) {
    std::string s(kBom);
    s += csvLinha({"Jogo", "Ano", "Mês", "Apostas", "Gasto", "Ganho", "Saldo", "Prêmio a confirmar"});
    for (const auto& l : linhas)
        s += csvLinha({l.jogo, textoInteiro(l.ano), textoInteiro(l.mes), textoInteiro(l.apostas),
                       csvDecimal(l.gasto), csvDecimal(l.ganho), csvDecimal(l.saldo()),
                       l.aConfirmar ? "sim" : "não"});
    return s;
}

std::string diaIso(std::string_view dataApuracao) {
    const auto d = leData(dataApuracao);
    if (!d) return {};
    char buf[16];
    // Zero-padded year, month and day give "YYYY-MM-DD", which sorts chronologically as text.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d->ano, d->mes, d->dia);
    return buf;
}

} // namespace kembra
