// The number selector: 100 numbers, each unselected, variable (blue) or fixed (red), and the
// two rows of digit toggles.
#pragma once

#include "aleatorio.h"
#include "bilhete.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

enum class Estado : std::uint8_t { Livre = 1, Variavel = 2, Fixo = 3 };

class Seletor {
public:
    explicit Seletor(int universo = 100);

    // Pool size: only numbers 1..universo are offered by random draws, mirror and digits.
    void defineUniverso(int universo);
    int universo() const { return universo_; }

    Estado estado(int n) const { return estados_[static_cast<std::size_t>(n)]; }
    void defineEstado(int n, Estado e) { estados_[static_cast<std::size_t>(n)] = e; }

    int contaVariaveis() const;
    int contaFixos() const;

    // " " + variable numbers ascending, two-digit, space-separated (" " when none).
    std::string textoVariaveis() const;
    // The same for fixed numbers; empty when none.
    std::string textoFixos() const;
    // edit9 / edit11 normal form: the same without the leading space.
    std::string campoVariaveis() const;
    std::string campoFixos() const;

    // Click on number x: cycle unselected -> variable -> fixed -> unselected, then the limits.
    void clica(int x, int apostar, int fixo);
    // edit9Exit: variable numbers from edit9, fixed from edit11; unparsable groups are skipped.
    void aplicaCampos(std::string_view edit9, std::string_view edit11);
    // "&Limpar Bilhete": every number unselected.
    void limpa();
    // Marks every number of a ticket text (or free text with two-digit groups) as variable / fixed.
    void marcaVariaveis(std::string_view bilhete, bool limpaAntes);
    void marcaFixos(std::string_view bilhete, bool limpaAntes);
    // "&Sortear Bilhete" steps 1-4 (digits off, draw variable numbers, then fixed ones).
    void sorteia(Aleatorio& rng, int apostar, int fixo);
    // "Marcar Espelho": within the pool, unselected <-> variable; fixed stay. Returns the new variable count.
    int espelha();

    // Digit toggles: 0..9 for tens (left) and units (right).
    bool esquerda(int d) const { return esquerda_[static_cast<std::size_t>(d)]; }
    bool direita(int d) const { return direita_[static_cast<std::size_t>(d)]; }
    void alternaEsquerda(int d) { esquerda_[static_cast<std::size_t>(d)] = !esquerda(d); }
    void alternaDireita(int d) { direita_[static_cast<std::size_t>(d)] = !direita(d); }
    void limpaAlgarismos();
    // Numbers whose tens and units digits are both on, within the pool (00 = 100), in digit order.
    std::vector<int> colhidosPorAlgarismos() const;
    // MarcaAlgNoSeletor: the digit choice as the edit9 text; adjusts fixo and apostar of the criterion.
    std::string marcaAlgNoSeletor(TCriterio& criterio) const;
    // "Ver a&lgarismos": all off, then the digits of every number in edit9 on.
    void verAlgarismos(std::string_view edit9);

    // carregavariaveis: two-digit texts of the variable numbers of the pool, ascending.
    std::vector<std::string> tabelavariaveis() const;

private:
    int universo_;
    std::array<Estado, 101> estados_{};
    std::array<bool, 10> esquerda_{};
    std::array<bool, 10> direita_{};
};

} // namespace kembra
