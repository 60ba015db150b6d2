// Patterns: named number sets of one game, kept one per line in "KEMBRA_Padroes_" + game code + ".txt",
// and the "Manter" entries a contest creates from them.
#pragma once

#include "core/filtros.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

struct Padrao {
    std::string nome;
    std::string numeros; // "05 06 07 10", as the selector's field shows them
};

inline constexpr const char* msgPadraoIncompleto =
    "Defina o nome do padrão e selecione os números que representam este padrão.";
inline constexpr const char* msgSelecionePadrao = "Selecione algum padrão para poder alterar.";
inline constexpr const char* msgCarregueConcurso =
    "Carregue algum concurso antes de executar esta funcionalidade.";
inline constexpr const char* msgCadastrePadrao = "Cadastre algum padrão antes.";

// File name of a game's patterns, in the working folder.
std::string arquivoPadroes(std::string_view codigomodalidade);
// Each line holding " | ": name before the first " | ", numbers after it, both trimmed; other lines skipped.
std::vector<Padrao> lePadroes(const std::vector<std::string>& linhas);
std::vector<std::string> linhasPadroes(const std::vector<Padrao>& padroes);

// The list as the "Padrões" tab edits it. Each change returns the message that refused it, if any.
class ListaPadroes {
public:
    const std::vector<Padrao>& itens() const { return itens_; }
    void substitui(std::vector<Padrao> itens) { itens_ = std::move(itens); }

    std::optional<std::string> cadastra(std::string_view nome, std::string_view numeros);
    // `indice` -1 when nothing is selected.
    std::optional<std::string> altera(int indice, std::string_view nome, std::string_view numeros);
    bool remove(int indice);
    // The new index of the moved pattern; unchanged at the ends or out of range.
    int sobe(int indice);
    int desce(int indice);

private:
    std::optional<std::string> valida(std::string_view nome, std::string_view numeros) const;
    std::vector<Padrao> itens_;
};

// One "Manter" entry per pattern with both bounds at the hits between the contest and the pattern: name
// + " MIN " + h + " MAX " + h. `numerosConcurso` is any ticket text.
std::vector<TFiltro> filtrosDoConcurso(std::string_view numerosConcurso, const std::vector<Padrao>& padroes);
// The editor's status after creating them.
std::string statusFiltrosDoConcurso(std::string_view concurso);

} // namespace kembra
