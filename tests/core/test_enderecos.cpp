/*
 * Tests the table of remote resources and the path and URL builders. These cover API result paths
 * and result bundles per game code, fixed site paths, escaped club crest names, joining a base
 * with a path, host extraction for messages, and normalization of a typed base. The last test
 * checks that an environment variable overrides a configured base, which in turn overrides the
 * default. Ambiente sets a variable for one scope, so each block starts from a known state.
 */
#include "jogos_teste.h"
#include "core/catalogo.h"
#include "core/enderecos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

using namespace kembra;

namespace {

// Sets or clears an environment variable for the life of the object.
class Ambiente {
public:
    // The variable is set on construction; nullptr means it is removed.
    Ambiente(std::string nome, const char* valor) : nome_(std::move(nome)) { define(valor); }
    // On destruction the variable is removed, whatever value it had before the object existed.
    ~Ambiente() { define(nullptr); }

private:
    void define(const char* valor) {
#ifdef _WIN32
        // _putenv_s removes the variable when given an empty value, so nullptr maps to "".
        _putenv_s(nome_.c_str(), valor ? valor : "");
#else
        // The third argument 1 makes setenv replace an existing value.
        if (valor)
            setenv(nome_.c_str(), valor, 1);
        else
            unsetenv(nome_.c_str());
#endif
    }
    std::string nome_;
};

} // namespace

TEST(Enderecos, TabelaTemCadaRecursoUmaVezComCaminhoAbsoluto) {
    std::set<Recurso> vistos;
    for (const auto& e : enderecosRemotos()) {
        // insert(...).second is false on a duplicate, so each resource may appear only once.
        EXPECT_TRUE(vistos.insert(e.recurso).second);
        EXPECT_EQ(e.caminho.front(), '/');
        EXPECT_FALSE(e.resposta.empty());
        // The lookup must return the table entry itself, which is checked by address.
        EXPECT_EQ(&enderecoRemoto(e.recurso), &e);
    }
    // The table holds nine distinct resources.
    EXPECT_EQ(vistos.size(), 9u);
}

TEST(Enderecos, ResultadoDaApiPorJogo) {
    struct Caso {
        std::string_view codigo;
        std::optional<int> concurso;
        std::optional<std::string> esperado;
    };
    // With no contest number, the path ends in "/". For games the API does not serve, no path is
    // returned at all.
    const Caso casos[] = {
        {"MS", 2700, "/portaldeloterias/api/megasena/2700"},
        {"MS", std::nullopt, "/portaldeloterias/api/megasena/"},
        {"QI", 6000, "/portaldeloterias/api/quina/6000"},
        {"LM", std::nullopt, "/portaldeloterias/api/lotomania/"},
        {"LF", 1, "/portaldeloterias/api/lotofacil/1"},
        {"TM", std::nullopt, "/portaldeloterias/api/timemania/"},
        {"DS", 2500, "/portaldeloterias/api/duplasena/2500"},
        {"DDS", std::nullopt, "/portaldeloterias/api/diadesorte/"},
        {"MM", 100, "/portaldeloterias/api/maismilionaria/100"},
        // Games the operator's API does not serve.
        {"OU", std::nullopt, std::nullopt},
        {"EM", 10, std::nullopt},
        {"MG5", std::nullopt, std::nullopt},
        {"L6J", std::nullopt, std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(caminhoResultadoApi(jogo(c.codigo), c.concurso), c.esperado) << c.codigo;
}

TEST(Enderecos, PacoteDeResultadosPorJogoESorteio) {
    struct Caso {
        std::string_view codigo;
        bool segundo;
        std::optional<std::string> esperado;
    };
    // The second-draw flag matters only for DS (ds1 or ds2). The last argument is written into the
    // semcache query parameter.
    const Caso casos[] = {
        {"MS", false, "/ms.zip?semcache=4711"},
        {"MS", true, "/ms.zip?semcache=4711"},
        {"QI", false, "/qi.zip?semcache=4711"},
        {"LM", false, "/lm.zip?semcache=4711"},
        {"LF", false, "/lf.zip?semcache=4711"},
        {"TM", false, "/tm.zip?semcache=4711"},
        {"DS", false, "/ds1.zip?semcache=4711"},
        {"DS", true, "/ds2.zip?semcache=4711"},
        {"DDS", false, "/dds.zip?semcache=4711"},
        {"MM", false, "/mm.zip?semcache=4711"},
        // "OU" has a results file but no bundle on the site.
        {"OU", false, std::nullopt},
        {"MG5", false, std::nullopt},
        {"EM", false, std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(caminhoPacoteResultados(jogo(c.codigo), c.segundo, 4711), c.esperado) << c.codigo;
}

TEST(Enderecos, CaminhosDoSite) {
    // A .txt or .TXT extension becomes .zip, and a name without an extension just gets .zip added.
    EXPECT_EQ(caminhoMatriz("Matriz_60_50_17_20.txt"), "/matrizes/Matriz_60_50_17_20.zip");
    EXPECT_EQ(caminhoMatriz("Matriz_25_15_14_15_2.TXT"), "/matrizes/Matriz_25_15_14_15_2.zip");
    EXPECT_EQ(caminhoMatriz("Matriz_12_6_4_6"), "/matrizes/Matriz_12_6_4_6.zip");
    EXPECT_EQ(caminhoVersao(), "/versao.txt");
    EXPECT_EQ(caminhoInstalador(), "/Kit_Instalador_KEMBRA.exe");
    EXPECT_EQ(caminhoLotecaResultado(1050), "/Loteca/Resultado_1050.txt");
    EXPECT_EQ(caminhoLotecaAtual(), "/Loteca/atual.txt");
    EXPECT_EQ(caminhoLotecaProgramacao(), "/loterias/loterias/loteca/loteca_programacao_new.asp");
}

// Club names come from a downloaded page: they must stay one file name in /Escudos/.
TEST(Enderecos, EscudoTrocaBrancosECodificaONome) {
    // Spaces become underscores. UTF-8 bytes, '/', '?', '#' and '\\' are percent-encoded, so a
    // name such as "../../versao.txt" stays one file under /Escudos/.
    EXPECT_EQ(caminhoEscudo("Ponte Preta-SP"), "/Escudos/Ponte_Preta-SP.png");
    EXPECT_EQ(caminhoEscudo("São Paulo-SP"), "/Escudos/S%C3%A3o_Paulo-SP.png");
    EXPECT_EQ(caminhoEscudo("../../versao.txt?x#y"), "/Escudos/..%2F..%2Fversao.txt%3Fx%23y.png");
    EXPECT_EQ(caminhoEscudo("a\\b"), "/Escudos/a%5Cb.png");
}

TEST(Enderecos, JuntaBaseECaminho) {
    struct Caso {
        std::string_view base, caminho, esperado;
    };
    const Caso casos[] = {
        {"https://servicebus2.caixa.gov.br", "/portaldeloterias/api/megasena/2700",
         "https://servicebus2.caixa.gov.br/portaldeloterias/api/megasena/2700"},
        {"http://www.kembra.com.br/", "/versao.txt", "http://www.kembra.com.br/versao.txt"},
        {"http://127.0.0.1:8080/site//", "/ms.zip?semcache=1",
         "http://127.0.0.1:8080/site/ms.zip?semcache=1"},
    };
    // Trailing slashes on the base collapse, so exactly one slash joins base and path.
    for (const auto& c : casos)
        EXPECT_EQ(juntaUrl(c.base, c.caminho), c.esperado);
}

TEST(Enderecos, HostParaAsMensagens) {
    struct Caso {
        std::string_view url, host;
    };
    const Caso casos[] = {
        {"http://www.kembra.com.br", "www.kembra.com.br"},
        {"http://www.kembra.com.br/matrizes/x.zip", "www.kembra.com.br"},
        {"https://usuario@servidor.com:8443/a?b", "servidor.com"},
        {"http://127.0.0.1:8080", "127.0.0.1"},
        {"  www.kembra.com.br  ", "www.kembra.com.br"},
    };
    // The scheme, user info, port, path and query are all dropped. Text without a scheme is
    // trimmed and used as the host.
    for (const auto& c : casos)
        EXPECT_EQ(hostDe(c.url), c.host) << c.url;
}

TEST(Enderecos, NormalizaBaseDigitada) {
    EXPECT_EQ(normalizaBase(Origem::Site, "  www.meusite.com.br/ "), "http://www.meusite.com.br");
    EXPECT_EQ(normalizaBase(Origem::ApiOperador, "api.exemplo.com"), "https://api.exemplo.com");
    EXPECT_EQ(normalizaBase(Origem::Site, "https://seguro.com.br/kembra/"), "https://seguro.com.br/kembra");
    EXPECT_EQ(normalizaBase(Origem::Site, "   "), "");
}

TEST(Enderecos, AmbienteVenceConfiguradaQueVencePadrao) {
    // For each origin: with the variable unset, a blank configured base falls back to the default,
    // and a configured one wins after normalization. A set variable beats the configured base,
    // while a blank variable is ignored.
    for (const Origem o : {Origem::ApiOperador, Origem::Site, Origem::SiteLegado}) {
        const std::string variavel(variavelAmbiente(o));
        {
            Ambiente limpo(variavel, nullptr);
            EXPECT_EQ(baseEfetiva(o, ""), basePadrao(o));
            EXPECT_EQ(baseEfetiva(o, "  "), basePadrao(o));
            EXPECT_EQ(baseEfetiva(o, "http://configurado:81/"), "http://configurado:81");
        }
        {
            Ambiente local(variavel, "http://127.0.0.1:5000/");
            EXPECT_EQ(baseEfetiva(o, "http://configurado:81"), "http://127.0.0.1:5000");
        }
        {
            Ambiente branco(variavel, " ");
            EXPECT_EQ(baseEfetiva(o, "http://configurado:81"), "http://configurado:81");
        }
    }
    EXPECT_EQ(variavelAmbiente(Origem::ApiOperador), "KEMBRA_API_URL");
    EXPECT_EQ(variavelAmbiente(Origem::Site), "KEMBRA_SITE_URL");
    EXPECT_EQ(basePadrao(Origem::ApiOperador), "https://servicebus2.caixa.gov.br");
}
