/*
 * Holds the editor's table of the 33 filter types and turns editor entries into the text codes
 * stored for filters, and back. Number fields are read into masks. Ticket lines can be analysed by
 * position, by hits or by CSN. Active "Manter" filters drive incremental generation:
 * manteresAtivos parses them once, and geraIncremental draws candidates through
 * candidatoIncremental. It publishes candidates of the wanted size into a SaidaIncremental, whose
 * mutex lets another thread take them with retira while generation runs.
 */
#include "core/editorfiltros.h"

#include "core/csn.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace kembra {

namespace {

const char* const naoAtivo = "Seletor não ativo para este tipo de filtro";

// Single-letter modes keep the table rows short.
constexpr ModoSeletor A = ModoSeletor::Ativo;
constexpr ModoSeletor D = ModoSeletor::Desligado;
constexpr ModoSeletor G = ModoSeletor::SoGrade;

// tipoEditor indexes this array by code - 1, so the row order must follow codigoDe. A new type
// changes both the order and the size 33.
const std::array<TipoEditor, 33> tabela{{
    {TipoFiltro::Manter, "Manter", "Mantém no filtro o critério selecionado.", 0, 99, A, "Seletor de números"},
    {TipoFiltro::Eliminar, "Eliminar", "", 0, 99, A, "Seletor de números"},
    {TipoFiltro::SequenciaPorDuplo, "Sequência por duplo", "Quantidade de sequências que podem aparecer.", 0, 99, D, naoAtivo},
    {TipoFiltro::SomaGeral, "Soma geral", "Limita no método da SOMA das dezenas.", 0, 5050, D, naoAtivo},
    {TipoFiltro::Distancia, "Distância", "Distância máxima e mínima que as dezenas podem aparecer.", 1, 99, D, naoAtivo},
    {TipoFiltro::Consecutivos, "Números consecutivos", "", 2, 99, D, naoAtivo},
    {TipoFiltro::EliminaPelaUnidade, "Elimina pela unidade do número", "", 0, 99, A, "Seletor de unidades dos números"},
    {TipoFiltro::EliminaPelaDezena, "Elimina pela dezena do número", "", 0, 99, A, "Seletor pela dezena dos números"},
    {TipoFiltro::LimitaPosicao, "Limitar número por posição", "", 0, 99, G, "Seletor de posição"},
    {TipoFiltro::Agrupamento, "Agrupamento", "Define um grupo de filtros", 0, 1000, D, "Seletor não ativo para agrupamento"},
    {TipoFiltro::SomaUnidades, "Soma pela unidade do número", "", 0, 1000, D, naoAtivo},
    {TipoFiltro::SomaDezenas, "Soma pela dezena do número", "", 0, 1000, D, naoAtivo},
    {TipoFiltro::SemRepeticao, "Não permitir repetições", "Não deixa repetir dezenas nas combinações geradas", 0, 100, D,
     "Seletor não ativo para filtro dinâmico"},
    {TipoFiltro::EliminaPelaConferencia, "Elimina pela conferência", "", 0, 100, D, naoAtivo},
    {TipoFiltro::Algarismos, "Quantidade de algarismos", "", 0, 10, D, naoAtivo},
    {TipoFiltro::Ausentes, "Ausentes", "", 0, 99, A, "Seletor de números ausentes"},
    {TipoFiltro::Amplitude, "Amplitude", "", 1, 99, D, "Seletor não ativo para amplitude"},
    {TipoFiltro::FalhaPosicionada, "Falha posicionada", "", 0, 99, G, "Seletor de posição da falha"},
    {TipoFiltro::Csn, "Número de sequência (CSN)", "", 1, 60000000, D, "Seletor não ativo para o CSN"},
    {TipoFiltro::AcertosConferencia, "Acertos pela conferência", "", 0, 10000, D, naoAtivo},
    {TipoFiltro::SeTemXNaoPodeY, "Se tem X, então não pode Y", "", 0, 99, A, "Seletor de números"},
    {TipoFiltro::SeTemXDeveTerY, "Se tem X, então deve ter Y", "", 0, 99, A, "Seletor de números"},
    {TipoFiltro::SeNaoTemXNaoPodeY, "Se não tem X, então não pode Y", "", 0, 99, A, "Seletor de números"},
    {TipoFiltro::SeNaoTemXDeveTerY, "Se não tem X, então deve ter Y", "", 0, 99, A, "Seletor de números"},
    {TipoFiltro::ManterPorPosicao, "Manter por posição", "", 1, 50, A, "Seletor de números"},
    {TipoFiltro::EliminarPorPosicao, "Eliminar por posição", "", 1, 50, A, "Seletor de números"},
    {TipoFiltro::LimitadorAgrupamento, "Limitador de agrupamento", "Define um grupo de filtros", 1, 1000, D,
     "Seletor não ativo para agrupamento"},
    {TipoFiltro::SeTem, "Se tem...", "", 1, 1, D, "Seletor não ativo para SE TEM"},
    {TipoFiltro::SeNaoTem, "Se não tem...", "", 1, 1, D, "Seletor não ativo para SE NÃO TEM"},
    {TipoFiltro::EntaoNaoPode, "Então não pode...", "", 1, 1, D, "Seletor não ativo para ENTÃO NÃO PODE"},
    {TipoFiltro::EntaoDeveTer, "Então deve ter...", "", 1, 1, D, "Seletor não ativo para ENTÃO DEVE TER"},
    {TipoFiltro::FimCondicional, "...Fim do condicional", "", 1, 1, D, "Seletor não ativo para FIM CONDICIONAL"},
    {TipoFiltro::SomaSeletor, "Soma do seletor ", "Mantém no filtro o critério selecionado.", 0, 5050, A,
     "Seletor de números para a soma"},
}};

// The whole trimmed text must be an int. Empty text, trailing characters such as "12x", or
// overflow give nothing.
std::optional<int> inteiro(std::string_view s) {
    s = apara(s);
    if (s.empty()) return std::nullopt;
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::string numerosApos(std::string_view resto) {
    return std::string(apara(resto));
}

// A line as evaluation reads it: one blank, then the trimmed text.
std::string comBranco(std::string_view linha) {
    // With the blank in front, number i sits in characters 3i-2 to 3i (1-based). analisaPosicao
    // relies on this layout.
    std::string t(1, ' ');
    t.append(apara(linha));
    return t;
}

// total counts every line, and cobertos counts only values inside minimo..maximo. A row is written
// for every value, zeros included. Counts {2, 5} with range 1..1 give total 7, cobertos 5, and
// rows "0 / 2" and "1 / 5".
void fechaAnalise(AnaliseFiltro& a, int minimo, int maximo) {
    for (std::size_t v = 0; v < a.ocorrencias.size(); ++v) {
        const long long c = a.ocorrencias[v];
        a.total += c;
        const int valor = static_cast<int>(v);
        if (minimo <= valor && valor <= maximo) a.cobertos += c;
        a.linhas.push_back(std::to_string(valor) + " / " + std::to_string(c));
    }
}

} // namespace

const std::array<TipoEditor, 33>& tiposEditor() {
    return tabela;
}

const TipoEditor& tipoEditor(TipoFiltro tipo) {
    const int codigo = codigoDe(tipo);
    // Codes outside 1..33 throw instead of indexing past the table.
    if (codigo < 1 || codigo > 33) throw std::out_of_range("tipo de filtro desconhecido");
    return tabela[static_cast<std::size_t>(codigo - 1)];
}

bool mostraAnalise(TipoFiltro tipo) {
    switch (tipo) {
    case TipoFiltro::Manter:
    case TipoFiltro::Eliminar:
    case TipoFiltro::LimitaPosicao:
    case TipoFiltro::Ausentes:
    case TipoFiltro::FalhaPosicionada:
    case TipoFiltro::Csn:
    case TipoFiltro::ManterPorPosicao:
    case TipoFiltro::EliminarPorPosicao:
    case TipoFiltro::SomaSeletor:
        return true;
    default:
        return false;
    }
}

// The default also covers SeTemXNaoPodeY and every type without an X/Y condition.
std::array<const char*, 2> legendasXY(TipoFiltro tipo) {
    switch (tipo) {
    case TipoFiltro::SeTemXDeveTerY:
        return {"Se tem", "Então deve ter"};
    case TipoFiltro::SeNaoTemXNaoPodeY:
        return {"Se não tem", "Então não pode"};
    case TipoFiltro::SeNaoTemXDeveTerY:
        return {"Se não tem", "Então deve ter"};
    default:
        return {"Se tem", "Então não pode"};
    }
}

// Only one-character results are padded: 5 becomes "05", while -5 and 123 stay as they are.
std::string limiteDoisDigitos(int valor) {
    std::string s = std::to_string(valor);
    return s.size() == 1 ? "0" + s : s;
}

// leDicaCondicao reads this back: {2, 3, "01 02"} gives "2 | 3 | 01 02". The round trip holds only
// while the numbers contain no " | ".
std::string dicaCondicao(const CondicaoXY& c) {
    return std::to_string(c.minimo) + " | " + std::to_string(c.maximo) + " | " + c.numeros;
}

std::string legendaCondicao(const CondicaoXY& c) {
    return "De " + std::to_string(c.minimo) + " a " + std::to_string(c.maximo) + " na combinação (" +
           c.numeros + ")";
}

std::optional<CondicaoXY> leDicaCondicao(std::string_view dica) {
    const auto partes = divide(dica, " | ");
    if (partes.size() != 3) return std::nullopt;
    const auto mn = inteiro(partes[0]), mx = inteiro(partes[1]);
    if (!mn || !mx) return std::nullopt;
    return CondicaoXY{*mn, *mx, numerosApos(partes[2])};
}

// Three layouts are produced. Codes 03 to 06 use " ||| " and " || ", for example code 04 with 100
// and 200 gives "04 ||| 100 || 200". Consecutivos adds " | acertos". All other types start with
// "min | max | code".
std::string montaCodigo(const EntradaEditor& e) {
    const std::string codigo = limiteDoisDigitos(codigoDe(e.tipo));
    switch (e.tipo) {
    case TipoFiltro::SequenciaPorDuplo:
    case TipoFiltro::SomaGeral:
    case TipoFiltro::Distancia:
        return codigo + " ||| " + std::to_string(e.minimo) + " || " + std::to_string(e.maximo);
    case TipoFiltro::Consecutivos:
        return codigo + " ||| " + std::to_string(e.minimo) + " || " + std::to_string(e.maximo) + " | " +
               std::to_string(e.acertos);
    default:
        break;
    }
    // Minimum 3, maximum 15 and code 1 give "03 | 15 | 01".
    const std::string inicio =
        limiteDoisDigitos(e.minimo) + " | " + limiteDoisDigitos(e.maximo) + " | " + codigo;
    // acertos is written twice; leCodigo reads only the first copy.
    if (e.tipo == TipoFiltro::AcertosConferencia) return inicio + " | " + std::to_string(e.acertos) + " | " + std::to_string(e.acertos);
    // x and y are each "min | max | numbers", so the code has the nine bar-separated parts that
    // leCodigo requires.
    if (ehCondicaoXY(e.tipo)) return inicio + " | " + e.x + " | " + e.y;
    return inicio + " |  " + std::string(apara(e.numeros));
}

// Markers are searched anywhere in the text, and "06 |||" is tested first. Then come 03 to 05, and
// only after that the bar layout.
std::optional<EntradaEditor> leCodigo(std::string_view c) {
    EntradaEditor e;
    if (c.find("06 |||") != std::string_view::npos) {
        // Form 2: min between " ||| " and " || ", max between " || " and " | ", n after " | ".
        const auto a = c.find(" ||| ");
        // The search starts past the marker, so the " || " found is the one after the minimum.
        const auto b = c.find(" || ", a == std::string_view::npos ? 0 : a + 5);
        if (a == std::string_view::npos || b == std::string_view::npos) return std::nullopt;
        // "06 ||| 2 || 5 | 3" gives minimum 2, maximum 5 and acertos 3. Without the " | n" tail,
        // acertos keeps its default.
        const auto resto = c.substr(b + 4);
        const auto p = resto.find(" | ");
        const auto mn = inteiro(c.substr(a + 5, b - a - 5));
        const auto mx = inteiro(resto.substr(0, p));
        if (!mn || !mx) return std::nullopt;
        e.tipo = TipoFiltro::Consecutivos;
        e.minimo = *mn;
        e.maximo = *mx;
        if (p != std::string_view::npos)
            if (const auto n = inteiro(resto.substr(p + 3))) e.acertos = *n;
        return e;
    }
    for (const char* curto : {"03 |||", "04 |||", "05 |||"}) {
        const auto a = c.find(curto);
        if (a == std::string_view::npos) continue;
        // Form 1: the code is the two characters of the marker; min before " || ", max after it.
        const auto resto = c.substr(a + 6);
        const auto partes = divide(resto, " || ");
        if (partes.size() != 2) return std::nullopt;
        const auto mn = inteiro(partes[0]), mx = inteiro(partes[1]);
        if (!mn || !mx) return std::nullopt;
        // The marker's second character becomes the enum value directly: 3, 4 or 5.
        e.tipo = TipoFiltro{curto[1] - '0'};
        e.minimo = *mn;
        e.maximo = *mx;
        return e;
    }
    const auto partes = divide(c, " | ");
    if (partes.size() < 3) return std::nullopt;
    const auto mn = inteiro(partes[0]), mx = inteiro(partes[1]), tipo = inteiro(partes[2]);
    // The third part must be a code from 1 to 33, the same range as the table.
    if (!mn || !mx || !tipo || *tipo < 1 || *tipo > 33) return std::nullopt;
    e.tipo = TipoFiltro{*tipo};
    e.minimo = *mn;
    e.maximo = *mx;
    if (e.tipo == TipoFiltro::AcertosConferencia) {
        if (partes.size() < 4) return std::nullopt;
        const auto p = inteiro(partes[3]);
        if (!p) return std::nullopt;
        e.acertos = *p;
        return e;
    }
    if (ehCondicaoXY(e.tipo)) {
        // The parts are min, max, code, then min, max and numbers for X, then the same three for
        // Y.
        if (partes.size() != 9) return std::nullopt;
        const auto xmin = inteiro(partes[3]), xmax = inteiro(partes[4]);
        const auto ymin = inteiro(partes[6]), ymax = inteiro(partes[7]);
        if (!xmin || !xmax || !ymin || !ymax) return std::nullopt;
        e.x = dicaCondicao({*xmin, *xmax, numerosApos(partes[5])});
        e.y = dicaCondicao({*ymin, *ymax, numerosApos(partes[8])});
        return e;
    }
    if (partes.size() > 3)
        e.numeros = numerosApos(c.substr(static_cast<std::size_t>(partes[3].data() - c.data())));
    return e;
}

// Non-digits separate numbers. A run of one or two digits is one number. Longer runs are split
// into pairs from the left, and an odd last digit stands alone: "12345" gives "12", "34", "5". A
// value of 0 marks 100.
Mascara numerosDoCampo(std::string_view texto) {
    Mascara m;
    const auto marca = [&m](std::string_view par) {
        const int v = std::stoi(doisdigitos(par));
        const int n = v == 0 ? 100 : v;
        if (n >= 1 && n <= 100) m.marca(n);
    };
    std::size_t i = 0;
    while (i < texto.size()) {
        if (!std::isdigit(static_cast<unsigned char>(texto[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < texto.size() && std::isdigit(static_cast<unsigned char>(texto[j])))
            ++j;
        const auto grupo = texto.substr(i, j - i);
        if (grupo.size() <= 2) {
            marca(grupo);
        } else {
            for (std::size_t k = 0; k + 1 < grupo.size(); k += 2)
                marca(grupo.substr(k, 2));
            if (grupo.size() % 2) marca(grupo.substr(grupo.size() - 1));
        }
        i = j;
    }
    return m;
}

std::string textoDoCampo(const Mascara& m) {
    return std::string(apara(textoDe(m)));
}

bool nomeLegivel(std::string_view nome) {
    const std::string linha = std::string(apara(nome)) + " | ";
    // The first " | " must be the one appended here, so any name that already holds " | " is
    // refused. linhaKbf joins the name and the code with exactly that separator.
    return linha.find(" | ") == linha.size() - 3;
}

std::string linhaKbf(const TFiltro& f) {
    return std::string(apara(f.nome)) + " | " + f.codigo;
}

// The directory part is kept as given and only the file name is lower-cased. ".kbf" is appended
// unless it already appears anywhere in that name: "Dir/Meu.KBF" becomes "Dir/meu.kbf", while
// "a.kbf.txt" keeps its extension.
std::string nomeArquivoKbf(std::string_view caminho) {
    const auto barra = caminho.find_last_of("/\\");
    const std::size_t inicio = barra == std::string_view::npos ? 0 : barra + 1;
    std::string r(caminho.substr(0, inicio));
    std::string nome(caminho.substr(inicio));
    // ASCII lower-casing; bytes of other characters are left as they are.
    for (char& ch : nome)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    r += nome;
    if (nome.find(".kbf") == std::string::npos) r += ".kbf";
    return r;
}

std::optional<int> acertosDoConsecutivo(std::string_view codigo) {
    if (codigo.find("06 |||") == std::string_view::npos) return std::nullopt;
    const auto e = leCodigo(codigo);
    if (!e) return std::nullopt;
    const auto b = codigo.find(" || ");
    // The " | n" tail must be present; without it leCodigo still succeeds, but the default acertos
    // would not come from the code.
    if (b == std::string_view::npos || codigo.find(" | ", b + 4) == std::string_view::npos)
        return std::nullopt;
    return e->acertos;
}

// casa must be 1..100. Line "05 12 33" with casa 2 becomes " 05 12 33", and the three characters
// from index 3, " 12", read as 12. Here "00" counts as 0, not 100. Any short or unreadable line
// throws and ends the whole analysis.
AnaliseFiltro analisaPosicao(const std::vector<std::string>& linhas, int casa, int minimo, int maximo) {
    if (casa < 1 || casa > 100) throw ErroAnalise("Casa não é válida.");
    AnaliseFiltro a;
    a.ocorrencias.assign(101, 0);
    a.linhas.emplace_back("Dezena na casa / Ocorrências");
    const std::size_t inicio = static_cast<std::size_t>(3 * casa - 3); // character 3c-2, 1-based
    for (const auto& l : linhas) {
        const std::string t = comBranco(l);
        if (inicio >= t.size()) throw ErroAnalise("Casa não é válida.");
        const auto v = inteiro(std::string_view(t).substr(inicio, 3));
        if (!v || *v < 0 || *v > 100) throw ErroAnalise("Casa não é válida.");
        ++a.ocorrencias[static_cast<std::size_t>(*v)];
    }
    fechaAnalise(a, minimo, maximo);
    return a;
}

AnaliseFiltro analisaAcertos(const std::vector<std::string>& linhas, std::string_view numeros, int minimo,
                             int maximo) {
    const std::string campo = comBranco(numeros);
    const int quantos = std::min(numerosDe(campo), 100);
    AnaliseFiltro a;
    a.ocorrencias.assign(101, 0);
    a.linhas.emplace_back("Quantidade / Ocorrências");
    int maior = quantos;
    for (const auto& l : linhas) {
        // Clamping keeps the index inside the 101 counters.
        const int h = std::clamp(contaacertos(comBranco(l), campo), 0, 100);
        ++a.ocorrencias[static_cast<std::size_t>(h)];
        maior = std::max(maior, h);
    }
    // The highest value shown is the field's count of numbers (a field of distinct numbers never has more
    // hits than numbers; should it, the values above still show so that no line is lost).
    a.ocorrencias.resize(static_cast<std::size_t>(maior) + 1);
    fechaAnalise(a, minimo, maximo);
    return a;
}

// Lines whose CSN cannot be computed, including any k above N, count as -1. They are therefore
// never counted when minimo is 0 or more. Ranks above the long long range are clamped by
// csnInteiro.
long long contaCsnNaFaixa(const std::vector<std::string>& linhas, int minimo, int maximo, int n, int k) {
    if (n < 1 || n > 100 || k < 1 || k > 100) throw ErroAnalise("Erro no processamento!");
    long long conta = 0;
    for (const auto& l : linhas) {
        const long long csn = csnInteiro(comBranco(l), n, k).value_or(-1);
        if (minimo <= csn && csn <= maximo) ++conta;
    }
    return conta;
}

// The percentage is rounded to hundredths, with thousands dots and a decimal comma: 1 of 3 gives
// 3333 hundredths, so "33,33%". A total of 0 gives "0,00%".
std::string textoCobertura(long long cobertos, long long total) {
    const double pct = total > 0 ? static_cast<double>(cobertos) / static_cast<double>(total) * 100.0 : 0.0;
    const long long centesimos = std::llround(pct * 100.0);
    const long long inteiros = centesimos / 100;
    const int resto = static_cast<int>(centesimos % 100);
    std::string d = std::to_string(inteiros);
    std::string comPontos;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (i > 0 && (d.size() - i) % 3 == 0) comPontos += '.';
        comPontos += d[i];
    }
    return comPontos + "," + (resto < 10 ? "0" : "") + std::to_string(resto) + "%";
}

bool ehManterAtivo(const ItemFiltro& item) {
    if (!item.ativo) return false;
    const auto e = leCodigo(item.filtro.codigo);
    // The item must be active and its code must parse as a Manter filter.
    return e && e->tipo == TipoFiltro::Manter;
}

// Works in place: every item that is not an active Manter is switched off. The result tells
// whether at least one item stays on.
bool deixaSoManter(std::vector<ItemFiltro>& itens) {
    bool resta = false;
    for (auto& i : itens) {
        if (ehManterAtivo(i))
            resta = true;
        else
            i.ativo = false;
    }
    return resta;
}

std::vector<ManterIncremental> manteresAtivos(const std::vector<ItemFiltro>& itens) {
    std::vector<ManterIncremental> r;
    for (const auto& i : itens) {
        if (!ehManterAtivo(i)) continue;
        const auto e = leCodigo(i.filtro.codigo);
        ManterIncremental m;
        // A name starting with '#' makes the entry only check hits instead of adding numbers.
        m.somenteVerifica = !i.filtro.nome.empty() && i.filtro.nome.front() == '#';
        m.minimo = e->minimo;
        m.maximo = e->maximo;
        // Payload numbers in order, each a pair of the text; "00" is 100.
        std::string_view t = e->numeros;
        while (!t.empty()) {
            // Each token is a number. Tokens that are not integers from 0 to 100 are skipped, and
            // 0 means 100. Duplicates stay in numeros but mark the mask only once.
            t = apara(t);
            const auto fim = t.find(' ');
            const auto par = t.substr(0, fim);
            if (const auto v = inteiro(par); v && *v >= 0 && *v <= 100) {
                const int n = *v == 0 ? 100 : *v;
                m.numeros.push_back(n);
                m.mascara.marca(n);
            }
            if (fim == std::string_view::npos) break;
            // The blank left at the front is removed by the next trim.
            t.remove_prefix(fim);
        }
        r.push_back(std::move(m));
    }
    return r;
}

// Entries apply in order to one growing ticket. A check-only entry empties the ticket when its
// hits fall outside minimo..maximo, and later entries go on building from empty. Other entries
// draw d in minimo..maximo, or take minimo when the bounds are reversed. They pick random numbers
// from their list until d distinct ones are held, then add them to the ticket.
Mascara candidatoIncremental(const std::vector<ManterIncremental>& entradas, Aleatorio& rng) {
    Mascara bilhete;
    for (const auto& e : entradas) {
        if (e.somenteVerifica) {
            const int h = acertos(bilhete, e.mascara);
            if (h < e.minimo || h > e.maximo) bilhete = {};
            continue;
        }
        int d = e.minimo <= e.maximo ? rng.entre(e.minimo, e.maximo) : e.minimo;
        // A d beyond the distinct numbers could never be reached: cap it.
        d = std::min(d, e.mascara.conta());
        // An empty list gives a count of 0 and is skipped here, so ultimo = -1 is never used.
        if (d <= 0) continue;
        Mascara colecao;
        const int ultimo = static_cast<int>(e.numeros.size()) - 1;
        // The loop ends because d never exceeds the distinct numbers of the list. With {1, 2, 3,
        // 3} and a range of 2..5, d is capped at 3.
        while (colecao.conta() < d)
            colecao.marca(e.numeros[static_cast<std::size_t>(rng.entre(0, ultimo))]);
        bilhete |= colecao;
    }
    return bilhete;
}

void SaidaIncremental::publica(std::string bilhete) {
    std::lock_guard<std::mutex> trava(mutex_);
    // total_ counts every ticket published, while novos_ holds only those not yet taken.
    novos_.push_back(std::move(bilhete));
    ++total_;
}

std::vector<std::string> SaidaIncremental::retira() {
    std::lock_guard<std::mutex> trava(mutex_);
    std::vector<std::string> r;
    // The swap empties the pending list under the lock, so each ticket is handed out once.
    r.swap(novos_);
    return r;
}

// Returns how many tickets were published. Candidates whose size differs from tamanho are dropped
// and redrawn. When no candidate can reach tamanho, including any tamanho of 0 or less, only
// parado ends the loop.
std::size_t geraIncremental(const std::vector<ManterIncremental>& entradas, int tamanho, std::size_t alvo,
                            Aleatorio& rng, std::atomic<bool>& parado, SaidaIncremental& saida) {
    std::size_t conta = 0;
    // parado is read once per candidate, so a stop takes effect after the current draw.
    while (!parado.load() && conta < alvo) {
        const Mascara b = candidatoIncremental(entradas, rng);
        if (b.conta() == tamanho && tamanho > 0) {
            saida.publica(textoDe(b));
            ++conta;
        }
    }
    return conta;
}

} // namespace kembra
