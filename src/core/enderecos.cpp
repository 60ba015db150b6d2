/*
 * Keeps one table of every remote resource, holding its path pattern and what its response must
 * contain, and builds request bases and paths from it. A base is chosen by baseEfetiva: the
 * environment variable, then the configured text, then the built-in base, each tidied by
 * normalizaBase. Each path builder looks up its resource with enderecoRemoto and fills the
 * pattern's {fields} through preenche, percent-encoding names that come from outside. Game
 * builders return nothing when the game has no API name or bundle. Callers then join base and path
 * with juntaUrl.
 */
#include "enderecos.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace kembra {

namespace {

using Sv = std::string_view;

// One entry per Recurso. enderecoRemoto searches the table linearly, so the order does not matter,
// but every pattern must start with "/" for juntaUrl to add no second separator.
constexpr std::array<EnderecoRemoto, 9> kEnderecos{{
    {Recurso::ResultadoApi, Origem::ApiOperador, "/portaldeloterias/api/{jogo}/{concurso}",
     "one JSON object with numero, dataApuracao, listaDezenas (dezenasSorteadasOrdemSorteio for "
     "+Milionária), listaRateioPremio with numeroDeGanhadores and valorPremio, and "
     "nomeTimeCoracaoMesSorte for Timemania and Dia de Sorte; no contest: the newest"},
    {Recurso::PacoteResultados, Origem::Site, "/{pacote}.zip?semcache={aleatorio}",
     "a zip archive holding the game's results text file, one contest a line, line i holding contest i"},
    {Recurso::Matriz, Origem::Site, "/matrizes/{matriz}.zip", "a zip archive holding that matrix file"},
    {Recurso::Versao, Origem::Site, "/versao.txt",
     "three lines: build number (integer), version text, date text"},
    {Recurso::Instalador, Origem::Site, "/Kit_Instalador_KEMBRA.exe",
     "an installer that the operating system can open"},
    {Recurso::LotecaResultado, Origem::Site, "/Loteca/Resultado_{concurso}.txt", "a Loteca result file"},
    {Recurso::LotecaAtual, Origem::Site, "/Loteca/atual.txt",
     "a file whose first line is the current contest number"},
    {Recurso::Escudo, Origem::Site, "/Escudos/{clube}.png", "a club shield picture"},
    {Recurso::LotecaProgramacao, Origem::SiteLegado, "/loterias/loterias/loteca/loteca_programacao_new.asp",
     "an HTML page whose lines carry txt_nr_concurso before the contest number and times_coluna before "
     "each of the 28 club names"},
}};

// Maps a game's codigomodalidade to its path element in the results API.
struct NomeApi {
    Sv codigomodalidade;
    Sv nome;
};
// A game whose code is missing here gets an empty name, so caminhoResultadoApi returns nothing for
// it.
constexpr std::array<NomeApi, 8> kApi{{
    {"MS", "megasena"},
    {"QI", "quina"},
    {"LM", "lotomania"},
    {"LF", "lotofacil"},
    {"TM", "timemania"},
    {"DS", "duplasena"},
    {"DDS", "diadesorte"},
    {"MM", "maismilionaria"},
}};

// Bundles are named by the lower-case results code; "OU" has a results file but no bundle.
constexpr std::array<Sv, 9> kPacotes{"ms", "qi", "lm", "lf", "tm", "ds1", "ds2", "dds", "mm"};

// The cast to unsigned char keeps std::isspace defined for bytes above 127, such as those of
// accented UTF-8 text.
Sv semBrancos(Sv s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string minusculas(Sv s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return r;
}

// Percent-encodes all but the unreserved characters, so a name stays one path segment.
std::string codificaSegmento(Sv s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string r;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            r += ch;
        } else {
            r += '%';
            r += kHex[c >> 4];
            r += kHex[c & 0x0F];
        }
    }
    return r;
}

// The table's pattern with every {campo} replaced by its value.
std::string preenche(Recurso recurso, std::initializer_list<std::pair<Sv, std::string>> campos = {}) {
    // Only the first occurrence of each marker is replaced. A marker with no value stays in the
    // text, and a value whose marker is absent is ignored. For example, Matriz with matriz = "abc"
    // gives "/matrizes/abc.zip".
    std::string r(enderecoRemoto(recurso).caminho);
    for (const auto& [campo, valor] : campos) {
        const std::string marca = "{" + std::string(campo) + "}";
        if (const auto p = r.find(marca); p != std::string::npos) r.replace(p, marca.size(), valor);
    }
    return r;
}

} // namespace

std::span<const EnderecoRemoto> enderecosRemotos() {
    return kEnderecos;
}

// A value not in the table yields the first entry instead of failing.
const EnderecoRemoto& enderecoRemoto(Recurso recurso) {
    for (const auto& e : kEnderecos)
        if (e.recurso == recurso) return e;
    return kEnderecos.front();
}

std::string_view basePadrao(Origem origem) {
    switch (origem) {
    case Origem::ApiOperador:
        return "https://servicebus2.caixa.gov.br";
    case Origem::Site:
        return "http://www.kembra.com.br";
    case Origem::SiteLegado:
        return "http://www1.caixa.gov.br";
    }
    return {};
}

std::string_view variavelAmbiente(Origem origem) {
    switch (origem) {
    case Origem::ApiOperador:
        return "KEMBRA_API_URL";
    case Origem::Site:
        return "KEMBRA_SITE_URL";
    case Origem::SiteLegado:
        return "KEMBRA_LEGADO_URL";
    }
    return {};
}

std::string normalizaBase(Origem origem, std::string_view base) {
    Sv b = semBrancos(base);
    while (!b.empty() && b.back() == '/')
        b.remove_suffix(1);
    if (b.empty()) return {};
    if (b.find("://") != Sv::npos) return std::string(b);
    const Sv padrao = basePadrao(origem);
    return std::string(padrao.substr(0, padrao.find("://") + 3)) + std::string(b);
}

// An environment variable that is set but blank does not hide the configured base.
std::string baseEfetiva(Origem origem, std::string_view configurada) {
    const std::string variavel(variavelAmbiente(origem));
    if (const char* v = std::getenv(variavel.c_str())) {
        std::string b = normalizaBase(origem, v);
        if (!b.empty()) return b;
    }
    std::string b = normalizaBase(origem, configurada);
    return b.empty() ? std::string(basePadrao(origem)) : b;
}

std::string hostDe(std::string_view url) {
    Sv s = semBrancos(url);
    if (const auto p = s.find("://"); p != Sv::npos) s.remove_prefix(p + 3);
    s = s.substr(0, s.find_first_of("/?#"));
    if (const auto arroba = s.rfind('@'); arroba != Sv::npos) s.remove_prefix(arroba + 1);
    if (!s.empty() && s.front() == '[') return std::string(s.substr(0, s.find(']') + 1));
    return std::string(s.substr(0, s.find(':')));
}

// Trailing slashes of the base are dropped and one "/" is inserted only when the path lacks it, so
// both "b/" with "/x" and "b" with "x" give "b/x".
std::string juntaUrl(std::string_view base, std::string_view caminho) {
    Sv b = base;
    while (!b.empty() && b.back() == '/')
        b.remove_suffix(1);
    std::string r(b);
    if (caminho.empty() || caminho.front() != '/') r += '/';
    r += caminho;
    return r;
}

std::string_view nomeApi(const TModalidade& jogo) {
    for (const auto& a : kApi)
        if (a.codigomodalidade == jogo.codigomodalidade) return a.nome;
    return {};
}

// With no contest the field is left empty, so the path ends in "/", which the table's response
// text reads as the newest contest.
std::optional<std::string> caminhoResultadoApi(const TModalidade& jogo, std::optional<int> concurso) {
    const Sv nome = nomeApi(jogo);
    if (nome.empty()) return std::nullopt;
    return preenche(Recurso::ResultadoApi,
                    {{"jogo", std::string(nome)}, {"concurso", concurso ? std::to_string(*concurso) : ""}});
}

// The returned view points into kPacotes, not into the local lower-cased code, so it outlives this
// call.
std::string_view nomePacote(const TModalidade& jogo, bool segundoSorteio) {
    const std::string codigo = minusculas(codigoResultados(jogo, segundoSorteio));
    for (const Sv p : kPacotes)
        if (p == codigo) return p;
    return {};
}

std::optional<std::string> caminhoPacoteResultados(const TModalidade& jogo, bool segundoSorteio,
                                                   int semcache) {
    const Sv nome = nomePacote(jogo, segundoSorteio);
    if (nome.empty()) return std::nullopt;
    return preenche(Recurso::PacoteResultados,
                    {{"pacote", std::string(nome)}, {"aleatorio", std::to_string(semcache)}});
}

// The ".txt" suffix is removed whatever its case, so "M.TXT" gives "/matrizes/M.zip".
std::string caminhoMatriz(std::string_view arquivoMatriz) {
    Sv nome = semBrancos(arquivoMatriz);
    if (nome.size() >= 4 && minusculas(nome.substr(nome.size() - 4)) == ".txt") nome.remove_suffix(4);
    return preenche(Recurso::Matriz, {{"matriz", codificaSegmento(nome)}});
}

std::string caminhoVersao() {
    return preenche(Recurso::Versao);
}

std::string caminhoInstalador() {
    return preenche(Recurso::Instalador);
}

std::string caminhoLotecaResultado(int concurso) {
    return preenche(Recurso::LotecaResultado, {{"concurso", std::to_string(concurso)}});
}

std::string caminhoLotecaAtual() {
    return preenche(Recurso::LotecaAtual);
}

// Only plain blanks become "_", before encoding: "Sao Paulo" gives "Sao_Paulo", while a tab is
// percent-encoded.
std::string caminhoEscudo(std::string_view clube) {
    std::string nome(clube);
    std::replace(nome.begin(), nome.end(), ' ', '_');
    return preenche(Recurso::Escudo, {{"clube", codificaSegmento(nome)}});
}

std::string caminhoLotecaProgramacao() {
    return preenche(Recurso::LotecaProgramacao);
}

} // namespace kembra
