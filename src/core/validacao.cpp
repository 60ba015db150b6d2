/*
 * Turns the raw values of a criterion's fields into a corrected criterion plus the texts and flags
 * shown for it. testecampos clamps each field against the game's locks and then against the other
 * fields, in a fixed order. From the corrected values it derives the probability, the matrix name
 * and labels (through the optional reader), the theoretical minimum and the description.
 * saiCriterio runs when a field is left: it parses the text, keeps the previous text if the new
 * one is not an integer, clamps the value to the field's range and reruns testecampos on a copy of
 * the input. criterioDoJogo does the same once from the game's start values, without a window.
 */
#include "validacao.h"

#include "custo.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kembra {

namespace {

std::string txt(int v) {
    return std::to_string(v);
}

// Joins n copies of grupo with single spaces, so grupos(3, "99") gives "99 99 99"; n of zero or
// less gives an empty string.
std::string grupos(int n, std::string_view grupo) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i > 0) s += ' ';
        s += grupo;
    }
    return s;
}

} // namespace

// Every count is reduced by fixo, so a criterion with fixed numbers maps to the matrix of its
// variable part: apostar 14, marcado 8, garantia 6, condicao 8, fixo 2, premios 1 gives
// "Matriz_12_6_4_6.txt".
std::string nomeMatriz(const TCriterio& c) {
    std::string s = "Matriz_" + txt(c.apostar - c.fixo) + "_" + txt(c.marcado - c.fixo) + "_" +
                    txt(c.garantia - c.fixo) + "_" + txt(c.condicao - c.fixo);
    if (c.premios != 1) s += "_" + txt(c.premios);
    return s + ".txt";
}

RotulosMatriz rotulosMatriz(const InfoMatriz& info, const std::string& nome) {
    RotulosMatriz r;
    // An Ausente matrix falls through both branches and keeps the defaults: "0" tickets and author
    // ".".
    if (info.estado == InfoMatriz::Estado::Falhou) {
        r.aviso = "Erro ao abrir o arquivo " + (info.arquivo.empty() ? nome : info.arquivo) +
                  ". Verifique as permissões.";
    } else if (info.estado == InfoMatriz::Estado::Lida) {
        // The header's first word is the ticket count and the trimmed rest is the author, so "120
        // Some Name" gives "120" and "Some Name". A header without a space is all count.
        const std::string_view linha = apara(info.primeiraLinha);
        const auto espaco = linha.find(' ');
        if (espaco == std::string_view::npos) {
            r.bilhetes = linha;
            r.autor = "Matriz sem autoria";
        } else {
            r.bilhetes = linha.substr(0, espaco);
            r.autor = apara(linha.substr(espaco + 1));
        }
    }
    return r;
}

// Works on the variable part only: n chosen variable numbers, k per ticket, t guaranteed and m
// drawn. S counts the m-subsets sharing at least t numbers with one ticket. The minimum is C(n, m)
// / S. For n 12, k 6, t 4, m 6 the terms are 15·15 + 6·6 + 1 = 262, and 924 / 262 is about 3.53.
// When t exceeds m the loop never runs and S stays 0.
Minimo calculamteorico(const TCriterio& c) {
    const int n = c.apostar - c.fixo;
    const int k = c.marcado - c.fixo;
    const int t = c.garantia - c.fixo;
    const int m = c.condicao - c.fixo;
    Minimo r;
    for (int v = t; v <= m; ++v)
        r.S += combinacao(k, v) * combinacao(n - k, m - v);
    double minimo = combinacao(n, m) / r.S;
    // Only the case k == t == m leaves the minimum unmultiplied by premios.
    if (!(k == t && m == t)) minimo *= c.premios;
    // A zero S is a division by zero: no minimum to show.
    r.disponivel = r.S != 0 && std::isfinite(minimo);
    r.valor = r.disponivel ? formataDecimal(minimo, 2) : "Indisponível!";
    r.texto = r.disponivel ? "Mínimo teórico = " + r.valor : r.valor;
    return r;
}

// Computed only when marcado < apostar and marcado >= condicao >= garantia. The result is
// C(apostar, marcado) / (C(apostar - condicao, marcado - garantia) · C(condicao, garantia)). For
// apostar 10, marcado 6, condicao 6, garantia 6 this is 210 / 1, giving "210".
std::string probabilidade(const TCriterio& c) {
    double v = 0;
    if (c.marcado < c.apostar && c.marcado >= c.condicao && c.condicao >= c.garantia) {
        const double divisor =
            combinacao(c.apostar - c.condicao, c.marcado - c.garantia) * combinacao(c.condicao, c.garantia);
        if (divisor != 0) v = combinacao(c.apostar, c.marcado) / divisor;
    }
    std::int32_t inteiro = 0;
    try {
        // The fraction is dropped. A value that inteiro32 rejects, and any value below 1, falls
        // back to the failure text.
        inteiro = inteiro32(std::trunc(v));
    } catch (const ErroArquitetura32&) {
        inteiro = 0;
    }
    return inteiro > 0 ? std::to_string(inteiro) : "Incapaz de Calcular a Probabilidade";
}

std::string descricao(const TCriterio& c, int universo) {
    std::string s = "O fechamento selecionado tem por objetivo cercar, entre os bilhetes gerados com " +
                    txt(c.marcado) + " número(s) por aposta, no mínimo " + txt(c.premios) +
                    " bilhete(s) com " + txt(c.garantia) + " ponto(s) caso ocorra acerto de ";
    // With fixed numbers, the hit count is split into its fixed part and its variable part,
    // condicao - fixo.
    if (c.fixo > 0)
        s += txt(c.fixo) + " número(s) fixo(s) e " + txt(c.condicao - c.fixo);
    else
        s += txt(c.condicao);
    return s + " número(s) variável(eis) entre " + txt(c.apostar) + " número(s) escolhido(s) dos " +
           txt(universo) + " possíveis desta modalidade. Isso ocorre se o fechamento estiver 100% completo.";
}

std::string mascaraEdicao(int n) {
    return grupos(n, "99") + ";1;_";
}

std::string mascaraQt(int n) {
    // Unlike mascaraEdicao, zero or negative n gives an empty mask rather than a bare suffix.
    return n > 0 ? grupos(n, "00") + ";_" : std::string();
}

// e.jogo must not be null. The order of the clamps below matters: each later field is bounded by
// the already corrected earlier ones.
ResultadoValidacao testecampos(const EntradaValidacao& e) {
    const TModalidade& jogo = *e.jogo;
    ResultadoValidacao r;
    r.universo = universoDe(jogo, e.outros);
    TCriterio c = e.criterio;
    Simulacao s = e.simulacao;

    const TravasCriterio& tr = jogo.travas;
    // Game locks come first. The general clamps after them still win, so a minimum apostar above
    // the universe is cut down again.
    if (tr.apostarMinimo) c.apostar = std::max(c.apostar, *tr.apostarMinimo);
    if (tr.marcado) c.marcado = tr.marcado->limita(c.marcado);
    if (tr.condicaoMaxima) c.condicao = std::min(c.condicao, *tr.condicaoMaxima);

    // apostar ends at no more than the universe and within 2..100. With a universe below 2 it
    // becomes 2.
    c.apostar = std::clamp(std::min(c.apostar, r.universo), 2, 100);
    c.marcado = std::max(std::min(c.marcado, c.apostar), 1);
    c.condicao = std::min(c.condicao, c.apostar);
    // condicao is still allowed above marcado, up to apostar, but only for games that permit it.
    if (c.condicao > c.marcado) {
        // Such a closure can only come from a matrix.
        if (jogo.condicaoAcimaDoMarcado)
            r.ligaUsarMatriz = true;
        else
            c.condicao = c.marcado;
    }
    // garantia ends in 0..min(marcado, condicao), so marcado 6, condicao 5, garantia 7 becomes 5.
    c.garantia = std::max(std::min({c.garantia, c.marcado, c.condicao}), 0);
    // At most condicao - 1 fixed numbers leaves at least one drawn number variable. A condicao of
    // 1 or less forces fixo to 0.
    c.fixo = std::max(std::min(c.fixo, c.condicao - 1), 0);
    s.sorteados = std::max(std::min(s.sorteados, c.marcado), 1);

    r.probabilidade = probabilidade(c);
    r.abrirFechamento = "Abrir fechamento de " + txt(c.marcado) + " números";

    const int n = c.apostar - c.fixo;
    r.gruposResultado = s.sorteados;
    r.gruposVariaveis = n;
    r.gruposFixos = c.fixo;
    r.fixosHabilitado = c.fixo > 0;

    // aleatorios is bounded by the variable count and by sorteados. Then fixosSorteados is lowered
    // so that the two sum to at most sorteados: sorteados 6, aleatorios 5, fixosSorteados 3 gives
    // fixosSorteados 1.
    s.aleatorios = std::max(std::min({s.aleatorios, n, s.sorteados}), 0);
    s.fixosSorteados = std::min(std::max(s.fixosSorteados, 0), c.fixo);
    if (s.fixosSorteados + s.aleatorios > s.sorteados) s.fixosSorteados = s.sorteados - s.aleatorios;

    const std::string nome = nomeMatriz(c);
    // Without a reader an Ausente InfoMatriz is passed, which yields the default labels.
    r.matriz = rotulosMatriz(e.leMatriz ? e.leMatriz(nome) : InfoMatriz{}, nome);

    r.regular = c.marcado == c.garantia && c.garantia == c.condicao;
    r.regularidade = r.regular ? "Fechamento regular" : "Fechamento irregular";

    r.minimo = calculamteorico(c);
    // The compactor's limit is 2^30 - 1, half of the 32-bit range.
    r.compactarVisivel = e.inicioConcluido && c.garantia - 1 >= c.fixo && c.apostar <= 60 && r.minimo.S > 0 &&
                         r.minimo.S <= 1073741823.0;
    r.descricao = descricao(c, r.universo);
    r.criterio = c;
    r.simulacao = s;
    return r;
}

// Trims the text and accepts one leading '+'. from_chars also takes '-', so negatives parse. The
// whole rest must be digits, so " +12 " gives 12, while "12a", an empty text and a value outside
// int give nullopt.
std::optional<int> inteiroDoCampo(std::string_view texto) {
    const std::string_view t = apara(texto);
    if (t.empty()) return std::nullopt;
    const char* ini = t.data();
    const char* fim = t.data() + t.size();
    if (*ini == '+') ++ini;
    int v = 0;
    const auto [ptr, ec] = std::from_chars(ini, fim, v);
    if (ec != std::errc() || ptr != fim) return std::nullopt;
    return v;
}

// A valid text is rewritten in plain form when reescreve is on ("+007" becomes "7"). mudou
// compares strings, so "7" after a previous "07" counts as a change.
TextoCampo textoAoSair(std::string_view texto, std::string_view valoranterior, bool reescreve) {
    TextoCampo r;
    const auto v = inteiroDoCampo(texto);
    if (!v)
        r.texto = valoranterior;
    else
        r.texto = reescreve ? std::to_string(*v) : std::string(texto);
    r.mudou = r.texto != valoranterior;
    return r;
}

// premios has no per-game range and takes kLimitesPremios. Any value outside the enum also ends
// there.
Intervalo limitesDe(const TModalidade& jogo, CampoCriterio campo) {
    switch (campo) {
    case CampoCriterio::apostar:
        return jogo.limites.apostar;
    case CampoCriterio::marcado:
        return jogo.limites.marcado;
    case CampoCriterio::garantia:
        return jogo.limites.garantia;
    case CampoCriterio::condicao:
        return jogo.limites.condicao;
    case CampoCriterio::fixo:
        return jogo.limites.fixo;
    case CampoCriterio::premios:
        break;
    }
    return kLimitesPremios;
}

// Returns a reference so callers can assign a field chosen at run time. The premios case and any
// other value map to c.premios.
int& valorDe(TCriterio& c, CampoCriterio campo) {
    switch (campo) {
    case CampoCriterio::apostar:
        return c.apostar;
    case CampoCriterio::marcado:
        return c.marcado;
    case CampoCriterio::garantia:
        return c.garantia;
    case CampoCriterio::condicao:
        return c.condicao;
    case CampoCriterio::fixo:
        return c.fixo;
    case CampoCriterio::premios:
        break;
    }
    return c.premios;
}

SaidaCriterio saiCriterio(CampoCriterio campo, std::string_view texto, std::string_view valoranterior,
                          const EntradaValidacao& e) {
    SaidaCriterio r;
    // Only fixo keeps its text as typed; the other fields are written back in plain form.
    const TextoCampo t = textoAoSair(texto, valoranterior, campo != CampoCriterio::fixo);
    r.texto = t.texto;
    r.mudou = t.mudou;
    if (!r.mudou) return r;
    const auto lido = inteiroDoCampo(r.texto);
    if (!lido) { // valoranterior itself was not a number: nothing to apply
        r.mudou = false;
        return r;
    }
    EntradaValidacao v = e;
    TCriterio& c = v.criterio;
    // Only the edited field is clamped here; the cross-field corrections are left to testecampos.
    const int valor = limitesDe(*e.jogo, campo).limita(*lido);
    valorDe(c, campo) = valor;
    switch (campo) {
    case CampoCriterio::condicao:
        // Lowering condicao below a parseable previous value clears the typed result; raising it
        // does not.
        if (const auto antes = inteiroDoCampo(valoranterior); antes && valor < *antes)
            r.limpaResultado = true;
        r.atualizaEstatisticas = true;
        break;
    case CampoCriterio::garantia:
        r.atualizaEstatisticas = true;
        break;
    case CampoCriterio::fixo: {
        // Fixing the count resets the simulation: fixosSorteados takes fixo and aleatorios is
        // trimmed to fit. With sorteados 6 and fixo 2 this gives 2 fixed and 4 random; testecampos
        // clamps them again.
        c.fixo = std::min(c.fixo, c.condicao - 1);
        Simulacao& s = v.simulacao;
        s.fixosSorteados = c.fixo;
        s.aleatorios = s.sorteados;
        if (s.fixosSorteados + s.aleatorios > s.sorteados) s.aleatorios = s.sorteados - s.fixosSorteados;
        r.cargamatrizes = true;
        break;
    }
    default:
        break;
    }
    // Validation runs on the copy v, so the caller's EntradaValidacao is unchanged.
    r.validacao = testecampos(v);
    return r;
}

ResultadoValidacao criterioDoJogo(const TModalidade& jogo, const ValoresCriterio& valores,
                                  LeitorMatriz leMatriz) {
    // Without a given universe, the pool of a game without its own is 100.
    const int outros = valores.universo.value_or(100);
    SelecaoModalidade sel = selecionaModalidade(jogo, TCriterio{}, Simulacao{}, outros, 2);
    TCriterio c = sel.criterio;
    // The universe cascade applies only to games with an editable universe, and only when a
    // universe was given.
    if (jogo.especial.universoEditavel && valores.universo) c = cascataUniverso(jogo, outros, c).criterio;
    // Pointers to the optionals let one loop apply just the values that are present, each clamped
    // to its own field's range.
    const std::pair<CampoCriterio, const std::optional<int>*> dados[] = {
        {CampoCriterio::apostar, &valores.apostar},   {CampoCriterio::marcado, &valores.marcado},
        {CampoCriterio::garantia, &valores.garantia}, {CampoCriterio::condicao, &valores.condicao},
        {CampoCriterio::fixo, &valores.fixo},         {CampoCriterio::premios, &valores.premios},
    };
    for (const auto& [campo, valor] : dados)
        if (*valor) valorDe(c, campo) = limitesDe(jogo, campo).limita(**valor);
    EntradaValidacao e;
    e.jogo = &jogo;
    e.outros = outros;
    e.criterio = c;
    e.simulacao = sel.simulacao;
    e.leMatriz = std::move(leMatriz);
    return testecampos(e);
}

} // namespace kembra
