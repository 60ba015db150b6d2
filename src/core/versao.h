// The running program's build number and the reading of the version file the web site offers.
#pragma once

#include "versaoprojeto.h"

#include <optional>
#include <string>
#include <vector>

namespace kembra {

inline constexpr int kNumeroCompilacao = KEMBRA_VERSAO_COMPILACAO;
inline constexpr const char* kVersaoTexto = KEMBRA_VERSAO_CURTA;
inline constexpr const char* kVersaoCompleta = KEMBRA_VERSAO_COMPLETA;

struct VersaoDisponivel {
    int compilacao = 0;
    std::string versao; // line 2
    std::string data;   // line 3
    bool maisNova = false;
    std::string pergunta; // the question asked when it is newer
};
// Lines of versao.txt; empty when the first line is not an integer (the check then fails).
std::optional<VersaoDisponivel> leVersao(const std::vector<std::string>& linhas, int compilacaoAtual = kNumeroCompilacao);

inline constexpr const char* kVersaoAtual = "Sua versão é a mais atual!";
// The failure message names the host of the product's web site.
std::string mensagemErroVersao(const std::string& host);

} // namespace kembra
