/*
 * Keeps a game's named number patterns as " | " lines, lets the Padrões tab edit them as a list,
 * and turns them into "Manter" filter entries for a contest. lePadroes reads through the
 * filter-file parser and linhasPadroes writes the same name | numbers form, so a saved list reads
 * back the same. Each ListaPadroes edit checks indices first and then calls valida, so a refused
 * change leaves the list as it was.
 */
#include "core/padroes.h"

#include "core/bilhete.h"
#include "core/editorfiltros.h"

#include <utility>

namespace kembra {

std::string arquivoPadroes(std::string_view codigomodalidade) {
    return "KEMBRA_Padroes_" + std::string(codigomodalidade) + ".txt";
}

std::vector<Padrao> lePadroes(const std::vector<std::string>& linhas) {
    std::vector<Padrao> r;
    // Same line form as the filter files: the name ends at the first " | ".
    for (const auto& f : filtrosDoKbf(linhas))
        r.push_back({f.nome, f.codigo});
    return r;
}

std::vector<std::string> linhasPadroes(const std::vector<Padrao>& padroes) {
    std::vector<std::string> r;
    for (const auto& p : padroes)
        r.push_back(std::string(apara(p.nome)) + " | " + std::string(apara(p.numeros)));
    return r;
}

std::optional<std::string> ListaPadroes::valida(std::string_view nome, std::string_view numeros) const {
    if (apara(nome).empty() || apara(numeros).empty()) return std::string(msgPadraoIncompleto);
    if (!nomeLegivel(nome)) return std::string(msgNomeComSeparador);
    return std::nullopt;
}

std::optional<std::string> ListaPadroes::cadastra(std::string_view nome, std::string_view numeros) {
    // Duplicates are not checked: the same name or numbers can be stored twice.
    if (auto m = valida(nome, numeros)) return m;
    itens_.push_back({std::string(apara(nome)), std::string(apara(numeros))});
    return std::nullopt;
}

std::optional<std::string> ListaPadroes::altera(int indice, std::string_view nome, std::string_view numeros) {
    // The index is checked before the fields, so with nothing selected (-1) the message is
    // msgSelecionePadrao even when the fields are also empty.
    if (indice < 0 || indice >= static_cast<int>(itens_.size())) return std::string(msgSelecionePadrao);
    if (auto m = valida(nome, numeros)) return m;
    itens_[static_cast<std::size_t>(indice)] = {std::string(apara(nome)), std::string(apara(numeros))};
    return std::nullopt;
}

bool ListaPadroes::remove(int indice) {
    if (indice < 0 || indice >= static_cast<int>(itens_.size())) return false;
    itens_.erase(itens_.begin() + indice);
    return true;
}

int ListaPadroes::sobe(int indice) {
    // Index 0 cannot move up. For example, index 2 of three items swaps with 1 and returns 1.
    if (indice < 1 || indice >= static_cast<int>(itens_.size())) return indice;
    std::swap(itens_[static_cast<std::size_t>(indice)], itens_[static_cast<std::size_t>(indice - 1)]);
    return indice - 1;
}

int ListaPadroes::desce(int indice) {
    // The last item cannot move down; the caller's selection follows the returned index.
    if (indice < 0 || indice + 1 >= static_cast<int>(itens_.size())) return indice;
    std::swap(itens_[static_cast<std::size_t>(indice)], itens_[static_cast<std::size_t>(indice + 1)]);
    return indice + 1;
}

std::vector<TFiltro> filtrosDoConcurso(std::string_view numerosConcurso, const std::vector<Padrao>& padroes) {
    const Mascara concurso = mascaraDe(" " + std::string(apara(numerosConcurso)));
    std::vector<TFiltro> r;
    for (const auto& p : padroes) {
        const std::string numeros(apara(p.numeros));
        // h counts the numbers the pattern shares with the contest, and becomes both the minimum
        // and the maximum. A contest of 01 02 03 with a pattern of 02 03 09 gives h 2, named "…
        // MIN 2 MAX 2".
        const int h = acertos(concurso, mascaraDe(" " + numeros));
        const std::string limite = limiteDoisDigitos(h);
        r.push_back({p.nome + " MIN " + std::to_string(h) + " MAX " + std::to_string(h),
                     limite + " | " + limite + " | " + limiteDoisDigitos(codigoDe(TipoFiltro::Manter)) + " |  " + numeros});
    }
    return r;
}

std::string statusFiltrosDoConcurso(std::string_view concurso) {
    return "Os filtros foram cadastrados com base no concurso de nº " + std::string(concurso);
}

} // namespace kembra
