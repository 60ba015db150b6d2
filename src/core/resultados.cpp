/*
 * Turns the lottery result service's answer into contest records, checks result lines against each
 * game's pool, and builds the contest history and the range of results to load. kApi holds one row
 * per game, and jogosApi exposes its JogoApi parts. concursosDaResposta checks the number, game
 * type and date, reads the numbers and the extra field, checks the line with motivoLinhaResultado,
 * and then reads the prize tiers. A game with a second code, Dupla Sena, also yields a record for
 * the second draw. Each failure raises ErroResposta.
 */
#include "resultados.h"

#include "bilhete.h"
#include "trevos.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace kembra {

namespace {

using Sv = std::string_view;

// Lotomania's answer lists 15 hits before 0 hits; its files keep 0 hits on tier 6 and 15 on tier 7.
struct LinhaApi {
    JogoApi jogo;
    // True only on the LM row; leFaixas then swaps the last two tiers.
    bool trocaUltimas = false;
};

constexpr std::array<LinhaApi, 8> kApi{{
    {{"MS", "MS", "MS.json", "MEGA_SENA", 6, 3, false, {}}},
    {{"QI", "QI", "QI.json", "QUINA", 5, 4, false, {}}},
    {{"LM", "LM", "LM.json", "LOTOMANIA", 20, 7, false, {}}, true},
    {{"LF", "LF", "LF.json", "LOTOFACIL", 15, 5, false, {}}},
    {{"TM", "TM", "TM.json", "TIMEMANIA", 7, 5, false, {}}},
    {{"DS", "DS1", "DS.json", "DUPLA_SENA", 6, 4, false, "DS2"}},
    {{"DDS", "DDS", "DDS.json", "DIA_DE_SORTE", 7, 4, false, {}}},
    {{"MM", "MM", "MM.json", "MAIS_MILIONARIA", 8, 0, true, {}}},
}};

// The two orders differ only in their last game: MM in the first, DDS in the second.
constexpr std::array<Sv, 7> kOrdemApi{"LM", "LF", "MS", "DS", "QI", "TM", "MM"};
constexpr std::array<Sv, 7> kOrdemPacotes{"LM", "LF", "MS", "DS", "QI", "TM", "DDS"};

const LinhaApi& linhaDe(const JogoApi& jogo) {
    for (const auto& l : kApi)
        if (l.jogo.codigo == jogo.codigo) return l;
    // A code missing from the table gets the first row, so trocaUltimas stays false.
    return kApi.front();
}

// The first n numbers of a list as two-digit texts joined by blanks.
std::string dezenasDe(const std::optional<std::vector<std::string>>& lista, int n, Sv chave) {
    if (!lista) throw ErroResposta("sem " + std::string(chave));
    // Entries after the first n are ignored. A shorter list throws.
    if (static_cast<int>(lista->size()) < n)
        throw ErroResposta(std::string(chave) + " com " + std::to_string(lista->size()) + " números");
    std::string r;
    for (int i = 0; i < n; ++i) {
        const auto v = leInteiro((*lista)[static_cast<std::size_t>(i)]);
        // Each entry must read as an integer from 0 to 100; for example, "5" and "23" with n 2
        // give "05 23".
        if (!v || *v < 0 || *v > 100) throw ErroResposta(std::string(chave) + ": número inválido");
        if (i) r += ' ';
        r += doisdigitos(static_cast<int>(*v));
    }
    return r;
}

FaixaConcurso faixaDe(const FaixaApi& f) {
    // A tier lacking either the winner count or the prize amount makes the whole answer fail.
    if (!f.numeroDeGanhadores || !f.valorPremio) throw ErroResposta("faixa de prêmio incompleta");
    return {std::to_string(*f.numeroDeGanhadores), textoValor(*f.valorPremio)};
}

// Tiers `primeira`..`primeira + quantas - 1` of the answer into tiers 1.. of the file.
void leFaixas(const RespostaApi& r, std::size_t primeira, int quantas, bool trocaUltimas, TConcurso& c,
              bool exige) {
    // A game with 0 tiers reads nothing, even when the answer has none.
    if (quantas == 0) return;
    const std::size_t n = static_cast<std::size_t>(quantas);
    // A short tier list throws only when exige is set; the second draw passes false, so its tiers
    // are optional.
    if (!r.listaRateioPremio || r.listaRateioPremio->size() < primeira + n) {
        if (exige) throw ErroResposta("listaRateioPremio incompleta");
        return;
    }
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t destino = k;
        // With n 7, answer tier k 5 lands on index 6 and k 6 lands on index 5: only the last two
        // change places.
        if (trocaUltimas && k + 2 >= n) destino = k + 2 == n ? n - 1 : n - 2;
        c.listaRateioPremio[destino] = faixaDe((*r.listaRateioPremio)[primeira + k]);
    }
}

} // namespace

ErroResposta::ErroResposta(const std::string& detalhe)
    : std::runtime_error(std::string(kResultadoInexistente)), detalhe_(detalhe) {}

std::span<const JogoApi> jogosApi() {
    // Built once, on first call, and shared by every later call.
    static const std::vector<JogoApi> jogos = [] {
        std::vector<JogoApi> v;
        for (const auto& l : kApi)
            v.push_back(l.jogo);
        return v;
    }();
    return jogos;
}

const JogoApi* jogoApi(const TModalidade& jogo) {
    for (const auto& j : jogosApi())
        if (j.codigomodalidade == jogo.codigomodalidade) return &j;
    return nullptr;
}

const JogoApi* jogoApiDoCodigo(std::string_view codigo) {
    for (const auto& j : jogosApi())
        if (j.codigo == codigo || (!j.codigoSegundo.empty() && j.codigoSegundo == codigo)) return &j;
    return nullptr;
}

std::span<const std::string_view> ordemTodasModalidades() {
    return kOrdemApi;
}

std::span<const std::string_view> ordemTodosPacotes() {
    return kOrdemPacotes;
}

std::vector<ConcursoBaixado> concursosDaResposta(const JogoApi& jogo, const RespostaApi& r,
                                                 std::optional<int> pedido) {
    const auto numero = r.numero ? leInteiro(*r.numero) : std::nullopt;
    // The number must be 1 to 9999999 and match any requested contest. A missing or empty game
    // type is accepted.
    if (!numero || *numero < 1 || *numero > 9999999) throw ErroResposta("sem número válido");
    if (pedido && *numero != *pedido)
        throw ErroResposta("pedido o concurso " + std::to_string(*pedido) + ", veio o " +
                           std::to_string(*numero));
    if (r.tipoJogo && !r.tipoJogo->empty() && *r.tipoJogo != jogo.tipoJogo)
        throw ErroResposta("resposta de outra modalidade: " + *r.tipoJogo);
    if (!r.dataApuracao || !leData(*r.dataApuracao)) throw ErroResposta("sem dataApuracao válida");

    const LinhaApi& linha = linhaDe(jogo);
    TConcurso c;
    c.numero = std::to_string(*numero);
    c.dataApuracao = std::string(apara(*r.dataApuracao));
    // Games flagged ordemSorteio take the numbers in draw order rather than the sorted list.
    c.listaDezenas = jogo.ordemSorteio ? dezenasDe(r.dezenasSorteadasOrdemSorteio, jogo.dezenas,
                                                   "dezenasSorteadasOrdemSorteio")
                                       : dezenasDe(r.listaDezenas, jogo.dezenas, "listaDezenas");
    switch (extraDoCodigo(jogo.codigo)) {
    case ExtraConcurso::Time:
        c.nomeTimeCoracaoMesSorte = textoClube(r.nomeTimeCoracaoMesSorte);
        break;
    case ExtraConcurso::Mes:
        c.nomeTimeCoracaoMesSorte = textoLimpo(r.nomeTimeCoracaoMesSorte);
        break;
    case ExtraConcurso::Trevos:
        // Six two-digit numbers joined by blanks take 17 characters, and the blank after them is
        // index 17. So "01 02 03 04 05 06 03 05" gives clovers "03 05".
        c.nomeTimeCoracaoMesSorte = std::string(apara(Sv(c.listaDezenas).substr(18)));
        break;
    case ExtraConcurso::Nenhum:
        break;
    }
    // The line is checked before any tier is read, so bad numbers fail before tier errors.
    if (const std::string m = motivoLinhaResultado(jogo.codigo, linhaResultado(jogo.codigo, c)); !m.empty())
        throw ErroResposta("listaDezenas: " + m);
    leFaixas(r, 0, jogo.faixas, linha.trocaUltimas, c, true);

    std::vector<ConcursoBaixado> r2{{std::string(jogo.codigo), c}};
    if (!jogo.codigoSegundo.empty() && r.listaDezenasSegundoSorteio &&
        !r.listaDezenasSegundoSorteio->empty()) {
        // The copy keeps the number, date and extra field; the tiers are cleared and then read
        // from the block after the first draw's tiers.
        TConcurso s = c;
        s.listaDezenas = dezenasDe(r.listaDezenasSegundoSorteio, jogo.dezenas, "listaDezenasSegundoSorteio");
        if (const std::string m = motivoLinhaResultado(jogo.codigoSegundo, linhaResultado(jogo.codigoSegundo, s));
            !m.empty())
            throw ErroResposta("listaDezenasSegundoSorteio: " + m);
        s.listaRateioPremio = {};
        leFaixas(r, static_cast<std::size_t>(jogo.faixas), jogo.faixas, false, s, false);
        r2.push_back({std::string(jogo.codigoSegundo), s});
    }
    return r2;
}

std::string linhaResultado(std::string_view codigo, const TConcurso& c) {
    const Sv dezenas = apara(c.listaDezenas);
    if (dezenas.empty()) return {};
    // For clovers, only the first 17 characters are normalised. The clovers are appended trimmed,
    // in the order given.
    if (extraDoCodigo(codigo) != ExtraConcurso::Trevos) return normalizaDezenas(dezenas);
    std::string r = normalizaDezenas(dezenas.substr(0, std::min<std::size_t>(17, dezenas.size())));
    const Sv trevos = apara(dezenas.size() > 18 ? dezenas.substr(18) : Sv{});
    if (!trevos.empty()) r += " " + std::string(trevos);
    return r;
}

namespace {

// Numbers of a blank-separated list, each read as the pool reads it; the reason when one is not a number.
std::string leNumerosDaLinha(Sv linha, int menor, int maior, bool zeroECem, bool aceitaRepetidos,
                             std::vector<int>& numeros) {
    for (const Sv parte : divide(linha, " ")) {
        if (parte.empty()) continue;
        const auto v = leInteiro(parte);
        // A part is rejected unless it is 1 to 3 plain digits, so signs, "1000" and texts such as
        // "5a" fail.
        if (!v || parte.size() > 3 || !std::all_of(parte.begin(), parte.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return "\"" + std::string(parte) + "\" não é um número";
        int n = static_cast<int>(*v);
        // In a pool of 100, "00" is read as 100, which the 1..100 range then accepts.
        if (zeroECem && n == 0) n = 100;
        if (n < menor || n > maior) return "o número " + std::string(parte) + " está fora de " +
                                          doisdigitos(menor) + " a " + doisdigitos(maior);
        if (!aceitaRepetidos && std::find(numeros.begin(), numeros.end(), n) != numeros.end())
            return "o número " + std::string(parte) + " está repetido";
        numeros.push_back(n);
    }
    return {};
}

} // namespace

std::string motivoLinhaResultado(std::string_view codigo, std::string_view linha, bool aceitaRepetidos) {
    const JogoApi* const api = jogoApiDoCodigo(codigo);
    const TModalidade* jogo = api ? porCodigo(api->codigomodalidade) : nullptr;
    // An unknown code or a game without a pool gives no reason, so the line passes.
    if (!jogo || jogo->universo <= 0) return {};
    const bool trevos = extraDoCodigo(codigo) == ExtraConcurso::Trevos;
    const int quantos = api->dezenas - (trevos ? 2 : 0);
    std::vector<Sv> validas;
    for (const Sv p : divide(apara(linha), " "))
        if (!p.empty()) validas.push_back(p);
    const std::size_t esperadas = static_cast<std::size_t>(api->dezenas);
    // The count includes the clovers: +Milionária needs all eight parts before any range check.
    if (validas.size() != esperadas)
        return "tem " + std::to_string(validas.size()) + " números, o resultado tem " +
               std::to_string(esperadas);
    // +Milionária: six numbers, then the two trevos.
    std::string dezenas, extras;
    for (std::size_t i = 0; i < validas.size(); ++i)
        (static_cast<int>(i) < quantos ? dezenas : extras) += std::string(validas[i]) + ' ';
    const int universo = jogo->universo;
    std::vector<int> numeros;
    if (std::string m = leNumerosDaLinha(dezenas, 1, universo, universo == 100, aceitaRepetidos, numeros);
        !m.empty())
        return m;
    if (trevos) {
        std::vector<int> t;
        // Clovers are checked apart, from 1 to the game's highest clover, and their reason is
        // prefixed with "trevo: ".
        if (std::string m = leNumerosDaLinha(extras, 1, maiorTrevo(jogo->nome), false, aceitaRepetidos, t); !m.empty())
            return "trevo: " + m;
    }
    return {};
}

Historico montaHistorico(std::string_view codigo, const std::map<int, TConcurso>& concursos) {
    Historico h;
    // The history stops at the first missing or empty contest. With contests 1, 2 and 4, it holds
    // two lines, and primeiroAusente is 3.
    for (int n = 1;; ++n) {
        const auto it = concursos.find(n);
        if (it == concursos.end()) break;
        std::string l = linhaResultado(codigo, it->second);
        if (l.empty()) break;
        h.linhas.push_back(std::move(l));
    }
    h.primeiroAusente = static_cast<int>(h.linhas.size()) + 1;
    return h;
}

FaixaResultados contaresultados(std::optional<int> linhas) {
    // Without a count, the range is 1 to 1 over 0 downloaded, which carregaResultados turns into
    // an empty list.
    if (!linhas) return {0, 1, 1};
    return {*linhas, *linhas, *linhas};
}

FaixaResultados saiDe(FaixaResultados f, int de) {
    // de is held between 1 and the smaller of a and baixados. With baixados 10, a 8 and de 12, de
    // becomes 8.
    f.de = std::max(1, std::min({de, f.baixados, f.a}));
    return f;
}

FaixaResultados saiA(FaixaResultados f, int a) {
    // Lowering a below de pulls de down with it, so the range stays ordered.
    f.a = std::max(1, std::min(a, f.baixados));
    if (f.a < f.de) f.de = f.a;
    return f;
}

std::vector<std::string> carregaResultados(const std::vector<std::string>& linhas, const FaixaResultados& f,
                                           bool maisMilionaria) {
    std::vector<std::string> r;
    // A reversed range, or one past the downloaded count, loads nothing. Indices past the end of
    // the lines are skipped.
    if (f.a < f.de || f.baixados < f.a) return r;
    for (int i = std::max(1, f.de); i <= f.a && i <= static_cast<int>(linhas.size()); ++i) {
        const std::string& l = linhas[static_cast<std::size_t>(i - 1)];
        // +Milionária lines keep their order, so the clovers stay after the numbers. Other games'
        // lines are sorted with a leading blank added.
        r.push_back(maisMilionaria ? " " + std::string(apara(l)) : ordenabilhete(" " + l));
    }
    return r;
}

} // namespace kembra
