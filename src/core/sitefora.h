// What the program says when the product's web site does not answer: one line, naming what works without it.
#pragma once

#include <string>
#include <string_view>

namespace kembra {

inline constexpr std::string_view kSemSiteMatrizes =
    "Use as matrizes instaladas com o programa (lista de matrizes) ou gere a sua pelo compactador.";
inline constexpr std::string_view kSemSiteResultados =
    "Use \"Atualizar histórico pela Caixa\"; o histórico instalado com o programa já está nos resultados.";
inline constexpr std::string_view kSemSiteVersao = "O KEMBRA funciona sem essa verificação.";

// "O site www.kembra.com.br não respondeu. " followed by what works without it.
inline std::string mensagemSiteFora(std::string_view host, std::string_view alternativa) {
    return "O site " + std::string(host) + " não respondeu. " + std::string(alternativa);
}

} // namespace kembra
