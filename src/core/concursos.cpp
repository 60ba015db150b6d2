/*
 * Converts contest records to and from their 18 file lines, builds contest file names, and parses
 * or formats the dates, weekdays, whole numbers, money, month names and club texts the "Concursos"
 * tab uses. The helpers in the unnamed namespace handle UTF-8 decoding, ASCII upper case, digit
 * checks and calendar tables, and the public parsers are built on them. exibeConcurso reads a
 * stored record for display. concursoDosCampos goes the other way, rewriting the date and prize
 * values in the form the file reader expects. No state is shared beyond function-local constant
 * tables.
 */
#include "concursos.h"

#include "bilhete.h"
#include "csn.h"
#include "online.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace kembra {

namespace {

using Sv = std::string_view;

// Gives empty text past the end, so concursoDasLinhas accepts a file with fewer than 18 lines.
std::string linha(const std::vector<std::string>& linhas, std::size_t i) {
    return i < linhas.size() ? linhas[i] : std::string();
}

std::string substitui(Sv texto, char de, char para) {
    std::string r(texto);
    for (char& c : r)
        if (c == de) c = para;
    return r;
}

// Decodes the code point starting at s[i] (UTF-8), advancing i; a stray byte is taken as it is.
char32_t proximoCodigo(Sv s, std::size_t& i) {
    // The lead byte sets the count of continuation bytes: 0xF0 and above takes three, 0xE0 two,
    // 0xC0 one, and anything lower none.
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // A sequence that would run past the end of the text is not decoded; its lead byte comes back
    // as a code point of its own.
    if (extra == 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return b;
    }
    // `0x3F >> extra` keeps the payload bits of the lead byte. For "ç" (C3 A7), 0xC3 & 0x1F =
    // 0x03, and (0x03 << 6) | (0xA7 & 0x3F) = 0xE7.
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

// Used for the accent table, so that `find` in removeacentos matches whole letters rather than
// single bytes.
std::u32string codigos(Sv s) {
    std::u32string r;
    for (std::size_t i = 0; i < s.size();)
        r += proximoCodigo(s, i);
    return r;
}

std::string maiusculasAscii(Sv s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

bool soDigitos(Sv s) {
    if (s.empty()) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Upper case, and "MARÇO" keeps its accent; mesDaSorte returns these entries unchanged.
constexpr std::array<Sv, 12> kMeses{"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                    "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

// Index 0 is Sunday, matching the count that diaDaSemana produces.
constexpr std::array<Sv, 7> kDias{"Domingo",      "Segunda-Feira", "Terça-Feira", "Quarta-Feira",
                                  "Quinta-Feira", "Sexta-Feira",   "Sábado"};

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool bissexto(int a) {
    return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
}

int diasNoMes(int m, int a) {
    static constexpr std::array<int, 12> kDiasMes{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `m` must be 1..12 because it indexes the table; leData checks the month before calling.
    return m == 2 && bissexto(a) ? 29 : kDiasMes[static_cast<std::size_t>(m - 1)];
}

} // namespace

std::optional<long long> leInteiro(std::string_view texto) {
    texto = apara(texto);
    long long v = 0;
    // The parse must consume the whole trimmed text, so " 12 " gives 12 while "12a", "+12" and
    // values beyond long long give nothing.
    const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (texto.empty() || ec != std::errc() || p != texto.data() + texto.size()) return std::nullopt;
    return v;
}

// Number, date, extra text and numbers first, then one winners/value pair per tier: 4 + 2 × 7 = 18
// lines.
std::vector<std::string> linhasDoConcurso(const TConcurso& c) {
    std::vector<std::string> r{c.numero, c.dataApuracao, c.nomeTimeCoracaoMesSorte, c.listaDezenas};
    for (const auto& f : c.listaRateioPremio) {
        r.push_back(f.ganhadores);
        r.push_back(f.valor);
    }
    return r;
}

TConcurso concursoDasLinhas(const std::vector<std::string>& linhas) {
    TConcurso c;
    c.numero = linha(linhas, 0);
    c.dataApuracao = linha(linhas, 1);
    c.nomeTimeCoracaoMesSorte = linha(linhas, 2);
    c.listaDezenas = linha(linhas, 3);
    for (std::size_t i = 0; i < kFaixasConcurso; ++i) {
        c.listaRateioPremio[i].ganhadores = linha(linhas, 4 + 2 * i);
        c.listaRateioPremio[i].valor = linha(linhas, 5 + 2 * i);
    }
    return c;
}

std::string nomeArquivoConcurso(std::string_view codigo, std::string_view numero) {
    return std::string(codigo) + "_" + std::string(apara(numero)) + ".txt";
}

std::string nomeArquivoUltimo(std::string_view codigo) {
    return std::string(codigo) + "_Ultimo.txt";
}

int leUltimo(std::string_view texto) {
    // Only the text before the first CR or LF is read, so "2700\r\n" gives 2700; anything that is
    // not an integer gives 1.
    const Sv primeira = texto.substr(0, texto.find_first_of("\r\n"));
    return static_cast<int>(leInteiro(primeira).value_or(1));
}

std::string removeacentos(std::string_view texto) {
    // `de` and `para` line up by position, one code point of `de` for each ASCII letter of `para`,
    // so the index `find` returns picks the plain letter.
    static const std::u32string de = codigos("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ");
    static constexpr Sv para = "aaeouaoaeioucuAAEOUAOAEIOUCU";
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t inicio = i;
        const char32_t c = proximoCodigo(texto, i);
        if (const auto p = de.find(c); p != std::u32string::npos)
            r += para[p];
        else
            r.append(texto.substr(inicio, i - inicio));
    }
    return r;
}

std::optional<Data> leData(std::string_view texto) {
    const auto partes = divide(apara(texto), "/");
    if (partes.size() != 3) return std::nullopt;
    for (const Sv p : partes)
        if (!soDigitos(p)) return std::nullopt;
    // Day and month take one or two digits, the year exactly four: "5/3/2024" is read, and
    // "05/03/24" is rejected.
    if (partes[0].size() > 2 || partes[1].size() > 2 || partes[2].size() != 4) return std::nullopt;
    // The dereference cannot fail here, because each part is a run of at most four digits.
    const auto parte = [&partes](std::size_t i) { return static_cast<int>(*leInteiro(partes[i])); };
    const Data d{parte(0), parte(1), parte(2)};
    // Rejects year 0 and days the month lacks, such as 29/02/2023 or 31/04/2024.
    if (d.ano < 1 || d.mes < 1 || d.mes > 12 || d.dia < 1 || d.dia > diasNoMes(d.mes, d.ano))
        return std::nullopt;
    return d;
}

std::string textoData(const Data& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.dia, d.mes, d.ano);
    return buf;
}

std::string_view diaDaSemana(const Data& d) {
    // Days since 1970-01-01 (a Thursday) by the civil-calendar count.
    const int a = d.mes <= 2 ? d.ano - 1 : d.ano;
    // Floor division by 400 for negative years; leData already keeps years at 1 or above.
    const int era = (a >= 0 ? a : a - 399) / 400;
    const int ano = a - era * 400;
    const int m = d.mes;
    // Days since March 1 of the shifted year: March gives (153 × 0 + 2) / 5 = 0, and January gives
    // (153 × 10 + 2) / 5 = 306.
    const int diaDoAno = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d.dia - 1;
    const int diaDaEra = ano * 365 + ano / 4 - ano / 100 + diaDoAno;
    const long long dias = static_cast<long long>(era) * 146097 + diaDaEra - 719468;
    // The `+ 7` keeps a negative remainder non-negative, and the `+ 4` places day 0 on Thursday.
    // For 01/01/1970: a = 1969, era = 4, ano = 369, diaDoAno = 306, diaDaEra = 135080; 4 × 146097
    // + 135080 − 719468 = 0, which gives index 4, "Quinta-Feira".
    const long long semana = ((dias % 7) + 7 + 4) % 7; // 0 = Sunday
    return kDias[static_cast<std::size_t>(semana)];
}

std::string diaDaSemana(std::string_view data) {
    const auto d = leData(data);
    return d ? std::string(diaDaSemana(*d)) : std::string(".");
}

std::string textoLimpo(std::string_view texto) {
    std::string r;
    // NULs are dropped anywhere in the text, not only at the ends, before trimming.
    for (const char c : texto)
        if (c != '\0') r += c;
    return std::string(apara(r));
}

std::string textoClube(std::string_view texto) {
    const std::string limpo = textoLimpo(texto);
    std::string r;
    for (const char c : limpo) {
        const bool branco = c == ' ' || c == '\t';
        // Tabs become blanks, and a blank that follows a written blank is skipped, so "CRICIUMA \t
        // /SC" becomes "CRICIUMA /SC". Leading blanks are already gone after textoLimpo.
        if (branco && !r.empty() && r.back() == ' ') continue;
        r += branco ? ' ' : c;
    }
    return r;
}

std::string mesDaSorte(std::string_view texto) {
    const std::string limpo = textoLimpo(texto);
    // All-digit text is read as a month number: "03" gives "MARÇO", while "0" and "13" give empty
    // text.
    if (soDigitos(limpo)) {
        const auto m = leInteiro(limpo);
        return m && *m >= 1 && *m <= 12 ? std::string(kMeses[static_cast<std::size_t>(*m - 1)])
                                        : std::string();
    }
    // Names compared without case or accents ("Março", "MARCO", "março").
    const std::string chave = maiusculasAscii(removeacentos(limpo));
    for (const Sv mes : kMeses)
        if (maiusculasAscii(removeacentos(mes)) == chave) return std::string(mes);
    return {};
}

std::string normalizaDezenas(std::string_view texto) {
    if (apara(texto).empty()) return {};
    // ordenabilhete receives the text behind one leading blank; when it returns nothing, the text
    // is read by leiaBilhete instead.
    const std::string t = ordenabilhete(" " + std::string(apara(texto)));
    if (!t.empty()) return std::string(apara(t));
    // Hand-typed text ("5 03,7"): digit groups, one digit gets a leading zero.
    return std::string(apara(leiaBilhete(texto).value_or(std::string())));
}

std::string valorDoArquivo(std::string_view texto) {
    return substitui(apara(texto), '.', ',');
}

std::string valorParaArquivo(std::string_view texto) {
    return substitui(apara(texto), ',', '.');
}

std::string textoValor(double v) {
    return substitui(textoGeral15(v), '.', ',');
}

std::optional<double> leValor(std::string_view texto) {
    std::string s;
    // Blanks, tabs, 'R' and '$' are removed wherever they appear.
    for (const char c : texto)
        if (c != ' ' && c != 'R' && c != '$' && c != '\t') s += c;
    // With a comma present, dots are thousands separators and the comma is the decimal point: "R$
    // 1.595,20" becomes "1595.20". Without one, a dot is the decimal point.
    if (s.find(',') != std::string::npos) {
        std::string t;
        for (const char c : s)
            if (c != '.') t += c == ',' ? '.' : c;
        s = t;
    }
    return leDecimal(s);
}

namespace {

std::string comPontosDeMilhar(std::string_view digitos) {
    std::string r;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        // A dot goes before each digit, except the first, whose distance from the end is a
        // multiple of three: "50063860" becomes "50.063.860".
        if (i > 0 && (digitos.size() - i) % 3 == 0) r += '.';
        r += digitos[i];
    }
    return r;
}

} // namespace

std::string textoMilhar(long long v) {
    const bool negativo = v < 0;
    const std::string d = comPontosDeMilhar(std::to_string(negativo ? -v : v));
    return negativo ? "-" + d : d;
}

std::string textoMoeda(double v) {
    // Rounding to whole cents first keeps the cents from reaching 100: 45177.649 gives 4517765 and
    // "45.177,65". The sign comes from the rounded value, so −0.004 prints "0,00".
    const long long centavos = std::llround(v * 100.0);
    const long long abs = centavos < 0 ? -centavos : centavos;
    char buf[8];
    std::snprintf(buf, sizeof buf, ",%02lld", abs % 100);
    return (centavos < 0 ? "-" : "") + textoMilhar(abs / 100) + buf;
}

ExtraConcurso extraDoCodigo(std::string_view codigo) {
    if (codigo == "TM") return ExtraConcurso::Time;
    if (codigo == "DDS") return ExtraConcurso::Mes;
    if (codigo == "MM") return ExtraConcurso::Trevos;
    return ExtraConcurso::Nenhum;
}

int sorteadosDe(const TModalidade& jogo) {
    // The drawn count is the `condicao` of the game's `inicio` entry, or 0 when there is none.
    return jogo.inicio ? jogo.inicio->condicao : 0;
}

std::optional<Natural128> csnDoSorteio(const TModalidade& jogo, std::string_view dezenas) {
    const int k = sorteadosDe(jogo);
    if (jogo.universo <= 0 || k <= 0) return std::nullopt;
    // Gives nothing when the universe or the drawn count is not positive; the numbers reach
    // csnExato behind one leading blank.
    return csnExato(" " + std::string(apara(dezenas)), jogo.universo, k);
}

std::string textoCsn(const std::optional<Natural128>& csn) {
    return csn ? comPontosDeMilhar(textoNatural(*csn)) : std::string("N/A");
}

ExibicaoConcurso exibeConcurso(const TModalidade& jogo, std::string_view codigo, const TConcurso& c) {
    ExibicaoConcurso e;
    e.data = leData(c.dataApuracao);
    e.diaSemana = e.data ? std::string(diaDaSemana(*e.data)) : std::string(".");
    const ExtraConcurso extra = extraDoCodigo(codigo);
    if (extra == ExtraConcurso::Time) {
        // A club whose mapped name appears in nomesClubes is shown by that name; any other club is
        // shown as cleaned text without accents.
        const std::string clube = textoClube(c.nomeTimeCoracaoMesSorte);
        const std::string lista = nomeDoClube(clube);
        const auto& clubes = nomesClubes();
        const bool naLista = std::find(clubes.begin(), clubes.end(), lista) != clubes.end();
        e.extra = naLista ? lista : removeacentos(clube);
    }
    if (extra == ExtraConcurso::Mes) e.extra = mesDaSorte(c.nomeTimeCoracaoMesSorte);
    const Sv dezenas = c.listaDezenas;
    if (!apara(dezenas).empty()) {
        if (extra == ExtraConcurso::Trevos) {
            // Six numbers in columns 1..18, the two trevos in columns 19..24.
            e.extra = std::string(apara(dezenas.substr(std::min<std::size_t>(18, dezenas.size()), 6)));
            e.dezenas = normalizaDezenas(dezenas.substr(0, 18));
        } else {
            e.dezenas = normalizaDezenas(dezenas);
        }
    }
    for (std::size_t i = 0; i < kFaixasConcurso; ++i) {
        e.faixas[i].ganhadores = std::string(apara(c.listaRateioPremio[i].ganhadores));
        e.faixas[i].valor = valorDoArquivo(c.listaRateioPremio[i].valor);
    }
    // Computed from the normalised numbers, so for +Milionária only the six numbers count, not the
    // trevos.
    e.csn = csnDoSorteio(jogo, e.dezenas);
    return e;
}

std::optional<TConcurso> concursoDosCampos(std::string_view codigo, const CamposConcurso& campos) {
    const auto data = leData(campos.data);
    if (!data) return std::nullopt;
    TConcurso c;
    c.numero = std::string(apara(campos.numero));
    // The date is rewritten with zero padding: "5/3/2024" is stored as "05/03/2024".
    c.dataApuracao = textoData(*data);
    const ExtraConcurso extra = extraDoCodigo(codigo);
    if (extra == ExtraConcurso::Time || extra == ExtraConcurso::Mes)
        c.nomeTimeCoracaoMesSorte = std::string(apara(campos.extra));
    c.listaDezenas = campos.dezenas;
    if (extra == ExtraConcurso::Trevos) {
        // Written as downloaded: the trevos in columns 19 to 24 of the numbers line, where they are read
        // back, and on line 3.
        const std::string trevos = normalizaDezenas(campos.extra);
        if (!trevos.empty()) {
            std::string numeros = normalizaDezenas(campos.dezenas);
            // Pads to at least 18 characters and one blank past the numbers. "01 02 03 04 05 06"
            // is 17 characters, becomes 18, and the trevos start at index 18, where exibeConcurso
            // reads them back.
            numeros.resize(std::max<std::size_t>(numeros.size() + 1, 18), ' ');
            c.listaDezenas = numeros + trevos;
            c.nomeTimeCoracaoMesSorte = trevos;
        }
    }
    for (std::size_t i = 0; i < kFaixasConcurso; ++i) {
        c.listaRateioPremio[i].ganhadores = campos.faixas[i].ganhadores;
        // Thousands dots typed by the user ("1.234,56") would not read back as the same number.
        const auto v = leValor(campos.faixas[i].valor);
        // "1.234,56" reads as 1234.56 and is written as "1234.56". A value that cannot be read is
        // kept as typed, with its commas turned into dots.
        c.listaRateioPremio[i].valor = valorParaArquivo(v ? textoValor(*v) : campos.faixas[i].valor);
    }
    return c;
}

std::string mensagemErroGravar(std::string_view caminho) {
    return "Erro ao tentar gravar o arquivo " + std::string(caminho) +
           ". Verifique as permissões de escrita no arquivo informado e tente novamente.";
}

std::string mensagemExcluido(std::string_view arquivo) {
    return "Arquivo " + std::string(arquivo) + " foi excluído com sucesso!";
}

std::string mensagemErroApagar(std::string_view arquivo) {
    return "Erro ao apagar o arquivo " + std::string(arquivo);
}

} // namespace kembra
