// Every remote path the program requests, with what its caller relies on, and the builders of the
// request addresses. Bases come from the settings; the environment may override them (local servers).
#pragma once

#include "catalogo.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kembra {

enum class Origem {
    ApiOperador, // the operator's results API (HTTPS)
    Site,        // the product's web site
    SiteLegado,  // the operator's legacy web site
};

enum class Recurso {
    ResultadoApi,
    PacoteResultados,
    Matriz,
    Versao,
    Instalador,
    LotecaResultado,
    LotecaAtual,
    Escudo,
    LotecaProgramacao,
};

struct EnderecoRemoto {
    Recurso recurso;
    Origem origem;
    std::string_view caminho;  // pattern; {braces} are filled by the builders below
    std::string_view resposta; // what the caller relies on
};

std::span<const EnderecoRemoto> enderecosRemotos();
const EnderecoRemoto& enderecoRemoto(Recurso recurso);

// Built-in base and the environment variable that overrides it.
std::string_view basePadrao(Origem origem);
std::string_view variavelAmbiente(Origem origem); // "KEMBRA_API_URL", "KEMBRA_SITE_URL", "KEMBRA_LEGADO_URL"
// Tidies a typed base: blanks and trailing "/" dropped, the origin's scheme added when none is given.
std::string normalizaBase(Origem origem, std::string_view base);
// The environment variable when set and not blank, else the configured base, else the built-in one.
std::string baseEfetiva(Origem origem, std::string_view configurada);
// Host name of a base or URL, for messages ("www.kembra.com.br").
std::string hostDe(std::string_view url);
// Base followed by a path that starts with "/".
std::string juntaUrl(std::string_view base, std::string_view caminho);

// Path element of the game in the results API ("megasena"); empty when the API has no such game.
std::string_view nomeApi(const TModalidade& jogo);
// "/portaldeloterias/api/megasena/" alone (newest contest) or followed by the contest number.
std::optional<std::string> caminhoResultadoApi(const TModalidade& jogo, std::optional<int> concurso = {});

// Bundle name of the game ("ms", "ds2"); empty when the web site has no bundle for it.
std::string_view nomePacote(const TModalidade& jogo, bool segundoSorteio);
// "/ms.zip?semcache=" + cache breaker.
std::optional<std::string> caminhoPacoteResultados(const TModalidade& jogo, bool segundoSorteio,
                                                   int semcache);

// "/matrizes/" + matrix file name without ".txt" + ".zip".
std::string caminhoMatriz(std::string_view arquivoMatriz);
std::string caminhoVersao();
std::string caminhoInstalador();
std::string caminhoLotecaResultado(int concurso);
std::string caminhoLotecaAtual();
// "/Escudos/" + club name with "_" for blanks + ".png"; the name is percent-encoded (it comes from
// a downloaded page), so it can only ever name a file in that folder.
std::string caminhoEscudo(std::string_view clube);
std::string caminhoLotecaProgramacao();

} // namespace kembra
