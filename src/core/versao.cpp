/*
 * Turns the lines of the published version file into a VersaoDisponivel, comparing its build
 * number with the running one, and builds the message shown when the check fails.
 */
#include "versao.h"

#include "bilhete.h"
#include "sitefora.h"

#include <charconv>

namespace kembra {

std::optional<VersaoDisponivel> leVersao(const std::vector<std::string>& linhas, int compilacaoAtual) {
    if (linhas.empty()) return std::nullopt;
    const std::string_view primeira = apara(linhas[0]);
    VersaoDisponivel v;
    auto [ptr, ec] = std::from_chars(primeira.data(), primeira.data() + primeira.size(), v.compilacao);
    // After apara, the whole first line must parse as an int: "123" is accepted, while "123a", an
    // empty line or a number outside the int range gives nullopt.
    if (primeira.empty() || ec != std::errc() || ptr != primeira.data() + primeira.size()) return std::nullopt;
    v.versao = linhas.size() > 1 ? std::string(apara(linhas[1])) : std::string();
    v.data = linhas.size() > 2 ? std::string(apara(linhas[2])) : std::string();
    v.maisNova = v.compilacao > compilacaoAtual;
    v.pergunta = "Versão " + v.versao + " feita em " + v.data + " disponível para o download, quer baixar e instalar agora?";
    return v;
}

std::string mensagemErroVersao(const std::string& host) {
    // One line: the check is optional and the rest of the program does not need the site.
    return "Erro ao verificar a versão! " + mensagemSiteFora(host, kSemSiteVersao);
}

} // namespace kembra
