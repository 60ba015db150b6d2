/*
 * Checks a pool (bolão) of a closure against per-game limits and formats its money values.
 * limiteBolao picks the limits by game code and ticket size. "TM" has one fixed row, "MM" a table
 * keyed on numbers and trevos, and every other code a lookup in kTabela. calculaBolao reads the
 * sizes from the first ticket and trevo line, fills in value, game count and share value, then
 * runs the checks in a fixed order and reports the first that fails. Pool values are compared in
 * whole cents, the share value unrounded.
 */
#include "bolao.h"

#include "bilhete.h"
#include "custo.h"

#include <cmath>

namespace kembra {

namespace {

// One kTabela row: game code and ticket size as the key, and their limits. The limits are in the
// same order as those built for "MM" in limiteBolao: share count, minimum share value, then
// smallest and largest pool value.
struct LinhaBolao {
    std::string_view jogo;
    int numeros;
    TLimiteBolao limite;
};

// The operator's limits; Timemania has one row for any ticket size and +Milionária its own table.
constexpr LinhaBolao kTabela[] = {
    {"MS", 6, {8, 6.00, 15.00, 50.00}},
    {"MS", 7, {50, 7.00, 35.00, 350.00}},
    {"MS", 8, {100, 7.00, 140.00, 1400.00}},
    {"MS", 9, {100, 7.00, 420.00, 4200.00}},
    {"MS", 10, {100, 10.50, 1050.00, 10500.00}},
    {"MS", 11, {100, 23.10, 2310.00, 23100.00}},
    {"MS", 12, {100, 46.20, 4620.00, 46200.00}},
    {"MS", 13, {100, 85.80, 8580.00, 85800.00}},
    {"MS", 14, {100, 150.15, 15015.00, 150150.00}},
    {"MS", 15, {100, 250.25, 25025.00, 175175.00}},
    {"DS", 6, {10, 2.50, 10.00, 25.00}},
    {"DS", 7, {50, 2.50, 17.50, 175.00}},
    {"DS", 8, {50, 2.50, 70.00, 700.00}},
    {"DS", 9, {50, 4.20, 210.00, 2100.00}},
    {"DS", 10, {50, 10.50, 525.00, 5250.00}},
    {"DS", 11, {50, 23.10, 1155.00, 11550.00}},
    {"DS", 12, {50, 46.20, 2310.00, 23100.00}},
    {"DS", 13, {50, 85.80, 4290.00, 42900.00}},
    {"DS", 14, {50, 150.15, 7507.50, 75075.00}},
    {"DS", 15, {50, 250.25, 12512.50, 75075.00}},
    {"QI", 5, {7, 3.50, 12.50, 25.00}},
    {"QI", 6, {25, 3.50, 15.00, 150.00}},
    {"QI", 7, {50, 3.50, 52.50, 525.00}},
    {"QI", 8, {50, 3.50, 140.00, 1400.00}},
    {"QI", 9, {50, 6.30, 315.00, 3150.00}},
    {"QI", 10, {50, 12.60, 630.00, 6300.00}},
    {"QI", 11, {50, 23.10, 1155.00, 11550.00}},
    {"QI", 12, {50, 39.60, 1980.00, 19800.00}},
    {"QI", 13, {50, 54.35, 3217.50, 32175.00}},
    {"QI", 14, {50, 100.10, 5005.00, 50050.00}},
    {"QI", 15, {50, 150.15, 7507.50, 75075.00}},
    {"DDS", 7, {8, 3.00, 12.00, 25.00}},
    {"DDS", 8, {20, 3.00, 20.00, 200.00}},
    {"DDS", 9, {25, 3.60, 90.00, 900.00}},
    {"DDS", 10, {50, 6.00, 300.00, 3000.00}},
    {"DDS", 11, {60, 11.00, 825.00, 8250.00}},
    {"DDS", 12, {60, 26.40, 1980.00, 19800.00}},
    {"DDS", 13, {60, 42.90, 4290.00, 42900.00}},
    {"DDS", 14, {100, 85.80, 8580.00, 85800.00}},
    {"DDS", 15, {100, 160.88, 16087.50, 160875.00}},
    {"LF", 15, {7, 2.00, 12.00, 30.00}},
    {"LF", 16, {25, 4.00, 48.00, 480.00}},
    {"LF", 17, {30, 13.60, 408.00, 4080.00}},
    {"LF", 18, {35, 69.94, 2448.00, 24480.00}},
    {"LF", 19, {70, 166.11, 11628.00, 116280.00}},
    {"LF", 20, {100, 465.12, 46512.00, 186048.00}},
};

// +Milionária: smallest and largest pool value for n = 6..12 numbers (rows) and t = 2..6 clovers.
constexpr double kMilionaria[7][5][2] = {
    {{12, 84}, {18, 252}, {36, 504}, {60, 840}, {90, 1260}},
    {{42, 588}, {126, 1764}, {252, 3528}, {420, 5880}, {630, 8820}},
    {{168, 2352}, {504, 7056}, {1008, 14112}, {1680, 23520}, {2520, 35280}},
    {{504, 7056}, {1512, 21168}, {3024, 42336}, {5040, 70560}, {7560, 83160}},
    {{1260, 17640}, {3780, 52920}, {7560, 83160}, {12600, 83160}, {16632, 83160}},
    {{2772, 38808}, {8316, 83160}, {16632, 83160}, {27720, 83160}, {41580, 83160}},
    {{5544, 77616}, {16632, 83160}, {33264, 83160}, {55440, 83160}, {83160, 83160}},
};

int cotasMilionaria(int n, int t) {
    // Only these four small "MM" sizes allow fewer than 100 shares.
    if (n == 6 && t == 2) return 14;
    if (n == 6 && t == 3) return 42;
    if (n == 6 && t == 4) return 84;
    if (n == 7 && t == 2) return 98;
    return 100;
}

long long centavos(double v) {
    // Rounding to whole cents keeps float noise out of the comparisons: 14.999999 gives 1500,
    // equal to a 15.00 minimum.
    return std::llround(v * 100.0);
}

} // namespace

std::optional<TLimiteBolao> limiteBolao(std::string_view jogo, int numeros, int trevos) {
    // "TM" has one row, whatever numbers and trevos are asked.
    if (jogo == "TM") return TLimiteBolao{15, 3.50, 7.00, 52.50};
    if (jogo == "MM") {
        if (numeros < 6 || numeros > 12 || trevos < 2 || trevos > 6) return std::nullopt;
        // Indexed from 6 numbers and 2 trevos: 7 numbers with 3 trevos reads row 1, column 1, a
        // pool of 126 to 1764. The minimum share is 6.00 throughout.
        const auto& v = kMilionaria[numeros - 6][trevos - 2];
        return TLimiteBolao{cotasMilionaria(numeros, trevos), 6.00, v[0], v[1]};
    }
    for (const LinhaBolao& l : kTabela)
        if (l.jogo == jogo && l.numeros == numeros) return l.limite;
    return std::nullopt;
}

std::optional<int> cotasMaximasDoJogo(std::string_view jogo) {
    // Per-game caps for the share-count box, kept apart from the per-size rows.
    constexpr std::pair<std::string_view, int> kCotas[] = {{"QI", 50},  {"TM", 9},  {"MM", 100}, {"LF", 25},
                                                           {"MS", 100}, {"DS", 50}, {"DDS", 60}};
    for (const auto& [codigo, cotas] : kCotas)
        if (codigo == jogo) return cotas;
    return std::nullopt;
}

std::optional<int> maximoCaixaCotas(std::string_view jogo, const std::optional<TLimiteBolao>& limite) {
    // Only "LF" takes the cap from its size row; every other code, and "LF" without a row, uses
    // the per-game cap.
    if (jogo == "LF" && limite) return limite->maximoCotas;
    return cotasMaximasDoJogo(jogo);
}

CalculoBolao calculaBolao(std::string_view jogo, std::span<const std::string> fechamento,
                          std::span<const std::string> trevos, double custo, int cotas) {
    CalculoBolao r;
    // Sizes come from the first ticket and first trevo line only, so the closure is taken to hold
    // one ticket size.
    const int numeros = fechamento.empty() ? 0 : numerosDe(fechamento.front());
    const int clovers = trevos.empty() ? 0 : numerosDe(trevos.front());
    r.limite = limiteBolao(jogo, numeros, clovers);
    r.valor = custo;
    r.jogos = fechamento.size();
    // Value, game count and share value are filled in before any check, so a failing result still
    // carries them. With no shares the share value is 0, which fails the share minimum of any row.
    r.valorCota = cotas > 0 ? custo / cotas : 0.0;
    const auto falha = [&r](const char* texto) {
        r.veredito = texto;
        r.valido = false;
        // falha returns a copy of r with the verdict set, so each check can return at once.
        return r;
    };
    if (fechamento.empty()) return falha("Gere o jogo para calcular o bolão.");
    // Without an operator row no pool of that size can be registered.
    if (!r.limite) return falha("Bolão não permitido para esta quantidade de números.");
    const TLimiteBolao& l = *r.limite;
    // Checks run in this order and only the first failure is reported. "MS" with 6 numbers allows
    // a pool of 15.00 to 50.00, a share of at least 6.00 and at most 8 shares. So 15.00 in 3
    // shares fails on the share (5.00), while 2 shares of 7.50 pass.
    if (centavos(r.valor) < centavos(l.minimoBolao)) return falha("Valor do bolão abaixo do permitido");
    if (centavos(r.valor) > centavos(l.maximoBolao)) return falha("Valor do bolão acima do permitido");
    // The share is compared unrounded: R$ 5,625 is below R$ 6,00 although it is not a whole cent.
    if (r.valorCota < l.minimoCota - 1e-9) return falha("Valor da cota abaixo do permitido");
    if (cotas > l.maximoCotas) return falha("Quantidade de cotas acima do permitido");
    r.veredito = "Bolão válido!";
    return r;
}

std::string formataMoeda(double v) {
    return "R$ " + formataDecimal(v, 2);
}

std::string formataCota(double v) {
    // Three decimals are used only when the value is exact to thousandths and the third digit is
    // not zero. For example, 5.625 gives 5625 and three places, 7.5 gives 7500 and two, and 1/3 is
    // not exact and gets two.
    const double milesimos = v * 1000.0;
    const bool exato = std::fabs(milesimos - std::round(milesimos)) < 1e-6;
    const bool terceira = std::llround(milesimos) % 10 != 0;
    return "R$ " + formataDecimal(v, exato && terceira ? 3 : 2);
}

} // namespace kembra
