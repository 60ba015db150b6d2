/*
 * Turns the active filter list into compiled entries, then decides for each ticket whether it is
 * kept. compilafiltros reads each filter's encoded text into an EntradaFiltro, throwing ErroFiltro
 * on bad text. AvaliadorFiltro::mantem reads the ticket once into a BilheteLido, then percorre
 * walks the entries in order. Along the way a PercursoFiltro tracks the open group, limiter and
 * conditional block. Measured kinds are computed by avalia and judged by julga. Markers out of
 * sequence only raise a message through erro, which also sets the shared stop flag. ativaDescartes
 * and acumulaFechamento are called before the tickets so that discards are listed and no-repeat
 * checks see earlier kept tickets.
 */
#include "core/filtros.h"

#include "core/csn.h"

#include <algorithm>
#include <limits>
#include <array>
#include <charconv>
#include <optional>

namespace kembra {

namespace {

const char* const msgSeTem = "Filtro condicional (SE TEM) não foi cadastrado corretamente, está fora de "
                             "sequência. Operação cancelada.";
const char* const msgSeNaoTem =
    "Filtro condicional (SE NÃO TEM) não foi cadastrado corretamente, está fora de sequência. Operação "
    "cancelada.";
const char* const msgEntaoNaoPode =
    "Filtro condicional (ENTÃO NÃO PODE) não foi cadastrado corretamente, está "
    "fora de sequência. Operação cancelada.";
const char* const msgEntaoDeveTer =
    "Filtro condicional (ENTÃO DEVE TER) não foi cadastrado corretamente, está "
    "fora de sequência. Operação cancelada.";
const char* const msgFim =
    "Fim do filtro condicional não foi cadastrado corretamente, está fora de sequência. Operação cancelada.";
const char* const msgAgrupamento =
    "Filtro de Agrupamento não funciona com filtros condicionais (SE NÃO/TEM, ENTÃO NÃO/DEVE TER). Remova os "
    "filtros conflitantes e tente novamente.";
const char* const msgCasa = "Filtro por casa possui uma casa não válida. Processamento abortado.";

// Succeeds only when the trimmed text is entirely one integer. A leading minus is accepted.
bool inteiro(std::string_view s, int& v) {
    s = apara(s);
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// Every compile error carries the filter's name and stops compilafiltros as a whole.
[[noreturn]] void falha(const TFiltro& f, const std::string& motivo) {
    throw ErroFiltro("Filtro \"" + f.nome + "\" inválido: " + motivo);
}

int limite(const TFiltro& f, std::string_view s) {
    int v = 0;
    if (!inteiro(s, v)) falha(f, "limite \"" + std::string(apara(s)) + "\" não é um número.");
    return v;
}

// Payload numbers, each a two-digit pair; "00" is kept as written in `escritos`.
void leNumeros(const TFiltro& f, std::string_view texto, Mascara& m, std::vector<int>* escritos) {
    texto = apara(texto);
    std::size_t i = 0;
    while (i < texto.size()) {
        if (texto[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < texto.size() && texto[j] != ' ')
            ++j;
        int v = 0;
        if (!inteiro(texto.substr(i, j - i), v) || v < 0 || v > 100)
            falha(f, "número \"" + std::string(texto.substr(i, j - i)) + "\" não é válido.");
        if (escritos) escritos->push_back(v);
        m.marca(v == 0 ? 100 : v);
        i = j;
    }
}

// Both bounds are inclusive.
bool dentro(int v, int mn, int mx) {
    return mn <= v && v <= mx;
}

// The range check comes first, so tem is only asked about 1..100.
bool contem(const Mascara& m, int v) {
    return v >= 1 && v <= 100 && m.tem(v);
}

// The leading blank gives list lines the same layout as ticket text before their numbers are read.
Mascara mascaraDaLinha(std::string_view linha) {
    return mascaraDe(" " + std::string(apara(linha)));
}

} // namespace

// The ticket read once per call.
struct BilheteLido {
    std::string texto; // leading blank + trimmed text
    // Capped at 100 so that every index below n fits the 101-slot arrays.
    int n = 0;
    std::array<int, 101> valor{};   // "00" = 100
    std::array<int, 101> escrito{}; // as written
    // Used for every hit count against payloads and lines.
    Mascara m;
};

// One entry of a measured kind on one ticket: the measure the discards list shows and whether it passes.
struct Medida {
    // Shown as "Total =" in the discards list when this entry eliminates the ticket.
    int medida = 0;
    bool passa = false;
};

namespace {

// Number k sits at characters 3k+1 and 3k+2 after the leading blank. The BilheteLido is reused
// between calls, so only the first n slots and the reset mask belong to this ticket. For example,
// " 05 12 00" gives valor 5, 12, 100 and escrito 5, 12, 0.
void leBilhete(std::string_view entrada, BilheteLido& b) {
    b.texto.assign(1, ' ');
    b.texto.append(apara(entrada));
    b.n = std::min(numerosDe(b.texto), 100);
    b.m = {};
    for (int k = 0; k < b.n; ++k) {
        const char c1 = b.texto[3 * k + 1], c2 = b.texto[3 * k + 2];
        const int v = (c1 - '0') * 10 + (c2 - '0');
        b.escrito[k] = v;
        b.valor[k] = v == 0 ? 100 : v;
        if (b.valor[k] >= 1 && b.valor[k] <= 100) b.m.marca(b.valor[k]);
    }
}

Medida naFaixa(const EntradaFiltro& e, int medida) {
    return {medida, dentro(medida, e.minimo, e.maximo)};
}

// Eliminar is the inverse of Manter. A hit count inside the bounds keeps the ticket for Manter and
// drops it for Eliminar.
Medida manterOuEliminar(const EntradaFiltro& e, const BilheteLido& b) {
    const int h = acertos(b.m, e.numeros);
    return {h, dentro(h, e.minimo, e.maximo) == (e.tipo == TipoFiltro::Manter)};
}

// Counts neighbours differing by one. For example, 01 02 03 07 has 2 such pairs.
Medida sequenciasPorDuplo(const EntradaFiltro& e, const BilheteLido& b) {
    int pares = 0;
    for (int k = 0; k + 1 < b.n; ++k)
        pares += b.valor[k + 1] == b.valor[k] + 1;
    return naFaixa(e, pares);
}

// "00" adds 100 here, unlike the unit and tens sums.
Medida somaGeral(const EntradaFiltro& e, const BilheteLido& b) {
    int soma = 0;
    for (int k = 0; k < b.n; ++k)
        soma += b.valor[k];
    return naFaixa(e, soma);
}

// Both bounds on the gaps between neighbours; the discards list shows 0.
Medida distancia(const EntradaFiltro& e, const BilheteLido& b) {
    // With fewer than two numbers, menor stays 100 and maior stays 0. The ticket then passes
    // whenever minimo <= 100 and maximo >= 0.
    int menor = 100, maior = 0;
    for (int k = 0; k + 1 < b.n; ++k) {
        const int d = b.valor[k + 1] - b.valor[k];
        menor = std::min(menor, d);
        maior = std::max(maior, d);
    }
    return {0, menor >= e.minimo && maior <= e.maximo};
}

// Runs of consecutive numbers at least `minimo` long, none longer than `maximo`; the discards list shows 0.
Medida consecutivos(const EntradaFiltro& e, const BilheteLido& b) {
    // Only runs of at least minimo are recorded. A shortest recorded run of 1 becomes 0, and with
    // nothing recorded menor falls to maior, which is 0. For example, 01 02 03 07 08 with bounds
    // 2..3 records runs 3 and 2 and passes.
    int maior = 0, menor = 99, corrida = 1;
    for (int k = 0; k < b.n; ++k) {
        // The end mark 01 closes the last run.
        const int proximo = k + 1 < b.n ? b.valor[k + 1] : 1;
        if (proximo == b.valor[k] + 1) {
            ++corrida;
            continue;
        }
        if (corrida >= e.minimo) {
            maior = std::max(maior, corrida);
            menor = std::min(menor, corrida);
        }
        corrida = 1;
    }
    if (menor == 1) menor = 0;
    if (menor > maior) menor = maior;
    return {0, menor >= e.minimo && maior <= e.maximo};
}

// Positions whose unit (or tens) digit equals the payload's number at the same position, as written.
Medida unidadeOuDezena(const EntradaFiltro& e, const BilheteLido& b) {
    // Compares position by position up to the shorter length, using written values. For example,
    // ticket 15 22 against payload 05 32 by unit gives 2. The ticket passes only when the count is
    // outside the bounds.
    const int lim = std::min<int>(b.n, static_cast<int>(e.escritos.size()));
    const bool unidade = e.tipo == TipoFiltro::EliminaPelaUnidade;
    int iguais = 0;
    for (int k = 0; k < lim; ++k)
        iguais += unidade ? b.escrito[k] % 10 == e.escritos[k] % 10 : b.escrito[k] / 10 == e.escritos[k] / 10;
    return {iguais, !dentro(iguais, e.minimo, e.maximo)};
}

Medida numeroNaPosicao(const EntradaFiltro& e, const BilheteLido& b) {
    // Uses the written value, so "00" measures 0. An invalid or out-of-range position also
    // measures 0.
    const bool existe = e.posicaoValida && e.posicao >= 1 && e.posicao <= b.n;
    return naFaixa(e, existe ? b.escrito[e.posicao - 1] : 0);
}

Medida somaUnidades(const EntradaFiltro& e, const BilheteLido& b) {
    int soma = 0;
    // Written values: "00" adds 0 to both the unit and tens sums.
    for (int k = 0; k < b.n; ++k)
        soma += b.escrito[k] % 10;
    return naFaixa(e, soma);
}

Medida somaDezenas(const EntradaFiltro& e, const BilheteLido& b) {
    int soma = 0;
    for (int k = 0; k < b.n; ++k)
        soma += b.escrito[k] / 10;
    return naFaixa(e, soma);
}

// Passes when no line has hits within the bounds; the measure is the hits of the first line that has, -1
// if none.
Medida semAcertosNaFaixa(const EntradaFiltro& e, const BilheteLido& b, const std::vector<Mascara>& linhas) {
    // The first line whose hits fall inside the bounds eliminates the ticket.
    for (const auto& linha : linhas)
        if (const int h = acertos(b.m, linha); dentro(h, e.minimo, e.maximo)) return {h, false};
    return {-1, true};
}

Medida algarismos(const EntradaFiltro& e, const BilheteLido& b) {
    unsigned vistos = 0;
    // Each digit 0 to 9 sets one bit, so the measure is the count of distinct digits in the ticket
    // text, from 0 to 10.
    for (char ch : b.texto)
        if (ch >= '0' && ch <= '9') vistos |= 1u << (ch - '0');
    return naFaixa(e, std::popcount(vistos));
}

Medida ausentes(const EntradaFiltro& e, const BilheteLido& b) {
    // The payload's numbers the ticket lacks.
    return naFaixa(e, e.numeros.conta() - acertos(b.m, e.numeros));
}

Medida amplitude(const EntradaFiltro& e, const BilheteLido& b) {
    // First to last number as stored. An empty ticket measures 0.
    return naFaixa(e, b.n > 0 ? b.valor[b.n - 1] - b.valor[0] : 0);
}

Medida falhaPosicionada(const EntradaFiltro& e, const BilheteLido& b) {
    // posicao comes from a file: compared without arithmetic, so a huge value cannot overflow.
    return naFaixa(e, e.posicaoValida && e.posicao >= 1 && e.posicao < b.n
                          ? b.valor[e.posicao] - b.valor[e.posicao - 1] - 1
                          : -1);
}

Medida numeroDeSequencia(const EntradaFiltro& e, const BilheteLido& b, int universo, int marcado) {
    // Ranks beyond 32 bits are above every bound the editor allows.
    const auto csn = csnInteiro(b.texto, universo, marcado);
    // A ticket without a CSN measures -1.
    return naFaixa(e, !csn ? -1 : static_cast<int>(std::min<long long>(*csn, std::numeric_limits<int>::max())));
}

// Lines with exactly the entry's count of hits; counting stops past the upper bound.
Medida acertosPelaConferencia(const EntradaFiltro& e, const BilheteLido& b, const std::vector<Mascara>& linhas) {
    // Once the count passes maximo the ticket fails whatever the remaining lines hold, so counting
    // stops there.
    int conta = 0;
    for (const auto& linha : linhas)
        if (acertos(b.m, linha) == e.acertosConferencia && ++conta > e.maximo) break;
    return naFaixa(e, conta);
}

Medida condicaoXY(const EntradaFiltro& e, const BilheteLido& b) {
    // x and y are true when the ticket's hits in X or in Y fall inside their own bounds.
    const bool x = dentro(acertos(b.m, e.x), e.minX, e.maxX);
    const bool y = dentro(acertos(b.m, e.y), e.minY, e.maxY);
    bool passa = false;
    switch (e.tipo) {
    case TipoFiltro::SeTemXNaoPodeY:
        passa = !x || !y;
        break;
    case TipoFiltro::SeTemXDeveTerY:
        passa = !x || y;
        break;
    case TipoFiltro::SeNaoTemXNaoPodeY:
        passa = x || !y;
        break;
    default:
        // The remaining kind, SeNaoTemXDeveTerY, fails only when X is out and Y is also out.
        passa = x || y;
        break;
    }
    // The measure shown is 1 or 0, the verdict itself.
    return {passa, passa};
}

// Every position from `minimo` to `maximo` holds one of the payload's numbers.
Medida numerosPorPosicao(const EntradaFiltro& e, const BilheteLido& b) {
    // minimo and maximo are read as 1-based positions here, and bounds that do not fit the ticket
    // make the test false. For example, positions 2..3 on 05 10 20 with payload {10, 20} are all
    // present, so ManterPorPosicao passes and EliminarPorPosicao fails.
    bool todas = e.maximo >= e.minimo && e.minimo >= 1 && e.maximo <= b.n;
    for (int k = e.minimo; todas && k <= e.maximo; ++k)
        todas = contem(e.numeros, b.valor[k - 1]);
    const bool passa = todas == (e.tipo == TipoFiltro::ManterPorPosicao);
    return {passa, passa};
}

Medida somaDoSeletor(const EntradaFiltro& e, const BilheteLido& b) {
    int soma = 0;
    for (int k = 0; k < b.n; ++k)
        if (contem(e.numeros, b.valor[k])) soma += b.valor[k];
    return naFaixa(e, soma);
}

} // namespace

std::vector<TFiltro> atualizafiltro(const std::vector<ItemFiltro>& itens) {
    // Keeps the list's order, which the block markers depend on.
    std::vector<TFiltro> ativos;
    for (const auto& i : itens)
        if (i.ativo) ativos.push_back(i.filtro);
    return ativos;
}

bool verificaou(const std::vector<ItemFiltro>& itens) {
    // Looks only at the last active item. The result is false when its name contains "(OU)", and
    // true when no item is active.
    for (auto i = itens.rbegin(); i != itens.rend(); ++i)
        if (i->ativo) return i->filtro.nome.find("(OU)") == std::string::npos;
    return true;
}

std::vector<EntradaFiltro> compilafiltros(const std::vector<TFiltro>& filtrosativos) {
    std::vector<EntradaFiltro> saida;
    saida.reserve(filtrosativos.size());
    for (const auto& f : filtrosativos) {
        EntradaFiltro e;
        e.nome = f.nome;
        // A file line is trimmed when read, which takes the blank after the last " |" of an empty payload.
        const std::string codigo = f.codigo.ends_with(" |") ? f.codigo + ' ' : f.codigo;
        const std::string_view c = codigo;
        std::optional<TipoFiltro> curto;
        // Short-form kinds are recognised by their two-digit code followed by " |||". The first
        // kind matched in this order wins.
        for (const TipoFiltro t : {TipoFiltro::Consecutivos, TipoFiltro::SequenciaPorDuplo, TipoFiltro::SomaGeral,
                                   TipoFiltro::Distancia})
            if (c.find(doisdigitos(codigoDe(t)) + " |||") != std::string_view::npos) {
                curto = t;
                break;
            }
        if (curto) {
            e.tipo = *curto;
            // The short form is "... NN ||| min || max": both bounds follow the first " |||".
            const auto resto = c.substr(c.find(" |||") + 4);
            const auto partes = divide(resto, " || ");
            if (partes.size() != 2) falha(f, "texto codificado fora do formato.");
            e.minimo = limite(f, partes[0]);
            // Kind 06 also stores the editor's hit count after " | ", unused here.
            e.maximo = limite(f, divide(partes[1], " | ")[0]);
            saida.push_back(std::move(e));
            continue;
        }
        // The long form is "min | max | kind | payload...".
        const auto partes = divide(c, " | ");
        if (partes.size() < 3) falha(f, "texto codificado fora do formato.");
        e.minimo = limite(f, partes[0]);
        e.maximo = limite(f, partes[1]);
        int codigoTipo = 0;
        if (!inteiro(partes[2], codigoTipo))
            falha(f, "tipo \"" + std::string(apara(partes[2])) + "\" desconhecido.");
        // Any integer is accepted here. Kinds without a case below fall to the default and throw.
        e.tipo = TipoFiltro{codigoTipo};
        std::string_view carga;
        // The payload runs from the fourth part to the end of the text, so a payload holding " | "
        // stays whole.
        if (partes.size() > 3) carga = apara(c.substr(static_cast<std::size_t>(partes[3].data() - c.data())));
        switch (e.tipo) {
        case TipoFiltro::Manter:
        case TipoFiltro::Eliminar:
        case TipoFiltro::Ausentes:
        case TipoFiltro::ManterPorPosicao:
        case TipoFiltro::EliminarPorPosicao:
        case TipoFiltro::SomaSeletor:
            leNumeros(f, carga, e.numeros, nullptr);
            break;
        case TipoFiltro::EliminaPelaUnidade:
        case TipoFiltro::EliminaPelaDezena:
            leNumeros(f, carga, e.numeros, &e.escritos);
            break;
        case TipoFiltro::LimitaPosicao:
        case TipoFiltro::FalhaPosicionada: {
            int p = 0;
            // A non-integer position only marks the entry invalid. LimitaPosicao raises its
            // message when tickets are evaluated, not here.
            e.posicaoValida = inteiro(carga, p);
            // The selector's cell "00" is position 100.
            if (e.tipo == TipoFiltro::LimitaPosicao && p == 0) p = 100;
            e.posicao = p;
            break;
        }
        case TipoFiltro::SomaUnidades:
        case TipoFiltro::SomaDezenas:
        case TipoFiltro::SemRepeticao:
        case TipoFiltro::EliminaPelaConferencia:
        case TipoFiltro::Algarismos:
        case TipoFiltro::Amplitude:
        case TipoFiltro::Agrupamento:
        case TipoFiltro::LimitadorAgrupamento:
        case TipoFiltro::SeTem:
        case TipoFiltro::SeNaoTem:
        case TipoFiltro::EntaoNaoPode:
        case TipoFiltro::EntaoDeveTer:
        case TipoFiltro::FimCondicional:
        case TipoFiltro::Csn:
            break;
        case TipoFiltro::AcertosConferencia:
            // The hit count is the fourth part.
            if (partes.size() < 4 || !inteiro(partes[3], e.acertosConferencia))
                falha(f, "quantidade de acertos ausente.");
            break;
        case TipoFiltro::SeTemXNaoPodeY:
        case TipoFiltro::SeTemXDeveTerY:
        case TipoFiltro::SeNaoTemXNaoPodeY:
        case TipoFiltro::SeNaoTemXDeveTerY:
            // Exactly nine parts: min | max | kind | minX | maxX | X | minY | maxY | Y.
            if (partes.size() != 9) falha(f, "condição X ou Y fora do formato.");
            e.minX = limite(f, partes[3]);
            e.maxX = limite(f, partes[4]);
            leNumeros(f, partes[5], e.x, nullptr);
            e.minY = limite(f, partes[6]);
            e.maxY = limite(f, partes[7]);
            leNumeros(f, partes[8], e.y, nullptr);
            break;
        default:
            // Kinds 03 to 06 are read only in their short form.
            falha(f, "tipo " + doisdigitos(codigoTipo) + " desconhecido.");
        }
        saida.push_back(std::move(e));
    }
    return saida;
}

AvaliadorFiltro::AvaliadorFiltro(std::vector<EntradaFiltro> entradas, ContextoFiltro contexto)
    : entradas_(std::move(entradas)), contexto_(std::move(contexto)) {}

// Starts a fresh list of at most `quantos` discard lines.
void AvaliadorFiltro::ativaDescartes(int quantos) {
    coletando_ = true;
    quantos_ = quantos;
    linhas_.clear();
}

void AvaliadorFiltro::acumulaFechamento(std::vector<std::string> inicial) {
    // Accumulation only runs when some entry is SemRepeticao. Each kept ticket is then added, so
    // later tickets are checked against the initial lines plus every ticket kept so far.
    acumula_ = std::any_of(entradas_.begin(), entradas_.end(), [](const EntradaFiltro& e) { return e.tipo == TipoFiltro::SemRepeticao; });
    acumulado_.clear();
    if (acumula_)
        for (const auto& l : inicial) acumulado_.push_back(mascaraDaLinha(l));
}

const std::vector<Mascara>& AvaliadorFiltro::mascaras(const std::function<const std::vector<std::string>&()>& lista,
                                                      MascarasDaLista& cache) {
    // No list source gives an empty list, and the no-hits checks then pass every ticket.
    if (!lista) {
        cache.mascaras.clear();
        return cache.mascaras;
    }
    const std::vector<std::string>& linhas = lista();
    // The cache is rebuilt when the list is a different object or has shrunk. When the same list
    // has grown, only the new lines are converted.
    if (cache.fonte != &linhas || linhas.size() < cache.mascaras.size()) {
        cache.fonte = &linhas;
        cache.mascaras.clear();
    }
    for (std::size_t i = cache.mascaras.size(); i < linhas.size(); ++i) cache.mascaras.push_back(mascaraDaLinha(linhas[i]));
    return cache.mascaras;
}

void AvaliadorFiltro::erro(const char* mensagem) {
    // Every call sets the stop flags, even for a message already reported. Messages reach the two
    // lists at most once each.
    parado_ = true;
    if (parada_) *parada_ = true;
    // The messages are constants: known by address, so a rule error met on every ticket costs no text compare.
    if (std::find(avisos_.begin(), avisos_.end(), mensagem) != avisos_.end()) return;
    avisos_.push_back(mensagem);
    if (std::find(mensagens_.begin(), mensagens_.end(), mensagem) == mensagens_.end())
        mensagens_.emplace_back(mensagem);
}

// What block markers and verdicts make of one ticket's way through the list: the open group and limiter, the
// open conditional block, and what eliminated the ticket.
struct PercursoFiltro {
    // Picks which of the three formats the discard line takes.
    enum class Motivo { Entrada, Grupo, Limitador };

    // Built once per ticket: only what is read before it is written starts set, so that making one stays a few
    // stores (the rest is set when its group, limiter or failure comes).
    bool veredito = true;
    bool grupo = false, limitador = false;
    // Left unset on purpose; they are written when their group or limiter opens.
    int minGrupo, maxGrupo, contaGrupo;
    int minLimitador, maxLimitador, contaLimitador;
    std::optional<TipoFiltro> abertura;     // "Se tem..." or "Se não tem..." while a block is open
    std::optional<TipoFiltro> consequencia; // "Então não pode..." or "Então deve ter..."
    bool desligado = false;                 // the condition failed: the consequences do not apply
    // Point into the entries' names, so they stay valid while entradas_ lives.
    const std::string* nomeGrupo;
    const std::string* nomeLimitador;
    const EntradaFiltro* falhou = nullptr;
    int medidaFalha = 0;
    Motivo motivo = Motivo::Entrada;
    int totalFalha;

    bool condicionalAberto() const { return abertura || consequencia; }

    // A group is judged when it closes: inside a limiter a failing group only lowers the limiter's count,
    // outside any limiter it eliminates the ticket. Each limiter judges only its own groups.
    bool fechaGrupo() {
        if (!grupo) return true;
        grupo = false;
        // Failing members inside the group were only kept out of its count, so the ticket's
        // verdict starts clean again when the group closes.
        veredito = true;
        if (dentro(contaGrupo, minGrupo, maxGrupo)) return true;
        if (limitador) {
            --contaLimitador;
            return true;
        }
        veredito = false;
        motivo = Motivo::Grupo;
        totalFalha = contaGrupo;
        return false;
    }

    bool fechaLimitador() {
        if (!limitador) return true;
        limitador = false;
        // Each group started as passed and each failing one took its point back. For example,
        // bounds 2..3 with four groups of which one fails gives 3, so the ticket passes.
        veredito = dentro(contaLimitador, minLimitador, maxLimitador);
        if (!veredito) {
            motivo = Motivo::Limitador;
            totalFalha = contaLimitador;
        }
        return veredito;
    }

    bool abreGrupo(const EntradaFiltro& e) {
        // Groups do not nest: a new group first closes the open one, and a failure there
        // eliminates the ticket.
        if (!fechaGrupo()) return false;
        grupo = true;
        minGrupo = e.minimo;
        maxGrupo = e.maximo;
        contaGrupo = 0;
        nomeGrupo = &e.nome;
        // Each group counts as passed until it is found to fail.
        if (limitador) ++contaLimitador;
        return true;
    }

    bool abreLimitador(const EntradaFiltro& e) {
        // Closes the open group, then the previous limiter, before starting. A ticket failing
        // either of these is out.
        if (!fechaGrupo() || !fechaLimitador()) return false;
        limitador = true;
        minLimitador = e.minimo;
        maxLimitador = e.maximo;
        contaLimitador = 0;
        nomeLimitador = &e.nome;
        return true;
    }

    // A conditional marker out of sequence returns the message that cancels the operation.
    const char* abreCondicional(TipoFiltro tipo) {
        // A second "Se" while a block is open is out of sequence.
        if (condicionalAberto()) return tipo == TipoFiltro::SeTem ? msgSeTem : msgSeNaoTem;
        abertura = tipo;
        desligado = false;
        return nullptr;
    }

    const char* abreConsequencia(TipoFiltro tipo) {
        // "Então" needs an open "Se". A second "Então" replaces the first.
        if (!abertura) return tipo == TipoFiltro::EntaoNaoPode ? msgEntaoNaoPode : msgEntaoDeveTer;
        consequencia = tipo;
        return nullptr;
    }

    const char* fechaCondicional() {
        // "Fim" needs both a condition and a consequence.
        if (!abertura || !consequencia) return msgFim;
        abertura.reset();
        consequencia.reset();
        desligado = false;
        return nullptr;
    }

    // Inside a conditional block the entries before "Então" only decide whether the ones after it apply.
    void julga(const EntradaFiltro& e, bool passa, int medida) {
        if (abertura) {
            if (!consequencia) {
                // Under "Se tem", any failing condition entry switches the block off. Under "Se
                // não tem", any passing one does. Condition entries never eliminate the ticket
                // themselves.
                if (passa != (*abertura == TipoFiltro::SeTem)) desligado = true;
                veredito = true;
            } else if (desligado) {
                veredito = true;
            } else {
                // "Então não pode" eliminates a ticket whose entry passes. "Então deve ter"
                // eliminates one whose entry fails.
                veredito = *consequencia == TipoFiltro::EntaoNaoPode ? !passa : passa;
            }
        } else {
            veredito = passa;
        }
        if (!veredito) {
            falhou = &e;
            medidaFalha = medida;
        }
        // Only passing members raise the group's count.
        if (grupo && veredito) ++contaGrupo;
    }
};

[[gnu::always_inline]] inline Medida AvaliadorFiltro::avalia(const EntradaFiltro& e, const BilheteLido& b) {
    Medida r;
    // Kinds without a case here keep the default measure of 0, which fails.
    switch (e.tipo) {
    case TipoFiltro::Manter:
    case TipoFiltro::Eliminar:
        r = manterOuEliminar(e, b);
        break;
    case TipoFiltro::SequenciaPorDuplo:
        r = sequenciasPorDuplo(e, b);
        break;
    case TipoFiltro::SomaGeral:
        r = somaGeral(e, b);
        break;
    case TipoFiltro::Distancia:
        r = distancia(e, b);
        break;
    case TipoFiltro::Consecutivos:
        r = consecutivos(e, b);
        break;
    case TipoFiltro::EliminaPelaUnidade:
    case TipoFiltro::EliminaPelaDezena:
        r = unidadeOuDezena(e, b);
        break;
    case TipoFiltro::LimitaPosicao:
        // A position that is invalid or beyond the ticket raises the error but is still evaluated,
        // measuring 0.
        if (!e.posicaoValida || (e.posicao >= 1 && e.posicao > b.n)) erro(msgCasa);
        r = numeroNaPosicao(e, b);
        break;
    case TipoFiltro::SomaUnidades:
        r = somaUnidades(e, b);
        break;
    case TipoFiltro::SomaDezenas:
        r = somaDezenas(e, b);
        break;
    case TipoFiltro::SemRepeticao:
        // With accumulation on, SemRepeticao checks against the initial lines plus the kept
        // tickets. Otherwise it uses the current closing list.
        r = semAcertosNaFaixa(e, b, acumula_ ? acumulado_ : mascaras(contexto_.fechamento, fechamentoM_));
        break;
    case TipoFiltro::EliminaPelaConferencia:
        r = semAcertosNaFaixa(e, b, mascaras(contexto_.conferencia, conferenciaM_));
        break;
    case TipoFiltro::Algarismos:
        r = algarismos(e, b);
        break;
    case TipoFiltro::Ausentes:
        r = ausentes(e, b);
        break;
    case TipoFiltro::Amplitude:
        r = amplitude(e, b);
        break;
    case TipoFiltro::FalhaPosicionada:
        r = falhaPosicionada(e, b);
        break;
    case TipoFiltro::Csn:
        r = numeroDeSequencia(e, b, contexto_.universo, contexto_.marcado);
        break;
    case TipoFiltro::AcertosConferencia:
        r = acertosPelaConferencia(e, b, mascaras(contexto_.conferencia, conferenciaM_));
        break;
    case TipoFiltro::SeTemXNaoPodeY:
    case TipoFiltro::SeTemXDeveTerY:
    case TipoFiltro::SeNaoTemXNaoPodeY:
    case TipoFiltro::SeNaoTemXDeveTerY:
        r = condicaoXY(e, b);
        break;
    case TipoFiltro::ManterPorPosicao:
    case TipoFiltro::EliminarPorPosicao:
        r = numerosPorPosicao(e, b);
        break;
    case TipoFiltro::SomaSeletor:
        r = somaDoSeletor(e, b);
        break;
    default:
        break;
    }
    return r;
}

bool AvaliadorFiltro::mantem(std::string_view entrada) {
    if (entradas_.empty()) return true;
    // One reading buffer per thread, reused so that each ticket costs no new arrays.
    thread_local BilheteLido b;
    leBilhete(entrada, b);
    PercursoFiltro percurso;
    if (percorre(b, percurso)) {
        // Only kept tickets join the accumulation; discarded ones do not.
        if (acumula_) acumulado_.push_back(b.m);
        return true;
    }
    registraDescarte(b, percurso);
    return false;
}

bool AvaliadorFiltro::percorre(const BilheteLido& b, PercursoFiltro& percurso) {
    for (const auto& e : entradas_) {
        switch (e.tipo) {
        case TipoFiltro::Agrupamento:
            if (!percurso.abreGrupo(e)) return false;
            break;
        case TipoFiltro::LimitadorAgrupamento:
            if (!percurso.abreLimitador(e)) return false;
            break;
        case TipoFiltro::SeTem:
        case TipoFiltro::SeNaoTem:
            // Marker errors only raise the message and stop flag; the walk itself goes on.
            if (const char* m = percurso.abreCondicional(e.tipo)) erro(m);
            break;
        case TipoFiltro::EntaoNaoPode:
        case TipoFiltro::EntaoDeveTer:
            if (const char* m = percurso.abreConsequencia(e.tipo)) erro(m);
            break;
        case TipoFiltro::FimCondicional:
            if (const char* m = percurso.fechaCondicional()) erro(m);
            break;
        default: {
            const Medida m = avalia(e, b);
            percurso.julga(e, m.passa, m.medida);
            break;
        }
        }
        // Raised on every entry while a group and a conditional block are both open.
        if (percurso.grupo && percurso.condicionalAberto()) erro(msgAgrupamento);
        // Inside a group a failing member does not stop evaluation; the group's count decides.
        if (!percurso.veredito && !percurso.grupo) return false;
    }
    // A failing group at the end eliminates the ticket before the limiter is judged.
    return percurso.fechaGrupo() && percurso.fechaLimitador();
}

void AvaliadorFiltro::registraDescarte(const BilheteLido& b, const PercursoFiltro& percurso) {
    // Every discard is counted, even after the list of lines is full.
    ++descartes_;
    if (!coletando_) return;
    // Once `quantos` lines are listed, the next discard turns collecting off.
    if (static_cast<int>(linhas_.size()) >= quantos_) {
        coletando_ = false;
        return;
    }
    using Motivo = PercursoFiltro::Motivo;
    if (percurso.motivo == Motivo::Limitador)
        linhas_.push_back(b.texto + " -> LIMITE DE AGRUPAMENTO -> Total = " + std::to_string(percurso.totalFalha) +
                          " -> ELIMINADO POR -> " + *percurso.nomeLimitador);
    else if (percurso.motivo == Motivo::Grupo)
        linhas_.push_back(b.texto + " -> AGRUPAMENTO -> Total = " + std::to_string(percurso.totalFalha) +
                          " -> ELIMINADO POR -> " + *percurso.nomeGrupo);
    else
        linhas_.push_back(b.texto + " -> Total = " + std::to_string(percurso.medidaFalha) + " -> ELIMINADO POR -> " +
                          (percurso.falhou ? percurso.falhou->nome : std::string()));
}

std::vector<TFiltro> filtrosDoKbf(const std::vector<std::string>& linhas) {
    std::vector<TFiltro> r;
    for (const auto& l : linhas) {
        // Splits at the first " | ". The name and code are both trimmed, and later " | " stay in
        // the code. Lines without the separator are skipped.
        const auto p = l.find(" | ");
        if (p == std::string::npos) continue;
        r.push_back({std::string(apara(std::string_view(l).substr(0, p))),
                     std::string(apara(std::string_view(l).substr(p + 3)))});
    }
    return r;
}

} // namespace kembra
