// Every slip model, measured on the operator's slips (mm from the slip's top-left corner).
#include "volante.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kembra {

namespace {

using Xs = std::vector<double>;
using Valores = std::vector<std::string>;
// Shorthand for the two mark shapes, so the catalogue entries below can name a shape without the
// enum prefix.
constexpr auto Elipse = FormaMarca::Elipse;
constexpr auto Retangulo = FormaMarca::Retangulo;

// Builds the two-digit label of a grid number: dois(7) gives "07" and dois(42) gives "42". The
// value 100 becomes "00", which is the label the 1..100 grids use for their last cell. Any other
// value of 100 or more is written out in full.
std::string dois(int n) {
    if (n == 100) return "00";
    // Only single-digit values get the leading zero, so negative input is not padded.
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// Builds the labels de..ate, inclusive and not zero-padded: faixa(6, 15) gives the ten values "6"
// to "15". The result is empty when de is greater than ate, as in cotas with no tens columns.
Valores faixa(int de, int ate) {
    Valores v;
    for (int i = de; i <= ate; ++i)
        v.push_back(std::to_string(i));
    return v;
}

// The first `n` values of a list of column positions.
Xs primeiras(const Xs& xs, std::size_t n) {
    // n is clamped to the list size, so asking for more positions than exist returns the whole
    // list instead of reading past its end.
    return {xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(std::min(n, xs.size()))};
}

// Which cell of a model draws the same size and shape.
struct Celula {
    // Width and height of every mark drawn with this cell, in the same millimetre units as the
    // positions.
    double largura, altura;
    FormaMarca forma;
};

// Numbers primeiro..ultimo row after row across the columns.
void grade(TVolante& v, const std::string& campo, const Xs& xs, const Xs& ys, int primeiro, int ultimo,
           Celula c) {
    // Cell n goes to column i % xs.size() and row i / xs.size(), where i counts from primeiro. For
    // example, with the ten kColunasMega columns, n = 23 gives i = 22, so column 2 (23.812) on row
    // 2. ys needs one entry per filled row: 60 numbers over 10 columns need 6 rows.
    for (int n = primeiro; n <= ultimo; ++n) {
        const auto i = static_cast<std::size_t>(n - primeiro);
        // Labels come from dois, so a 1..100 grid ends with "00" in its last slot.
        v.celulas.push_back(
            {campo, dois(n), {xs[i % xs.size()], ys[i / xs.size()], c.largura, c.altura, c.forma}});
    }
}

// One option row: valores[i] at xs[i].
void opcoes(TVolante& v, const std::string& campo, const Valores& valores, const Xs& xs, double y, Celula c) {
    // Pairs values with positions and stops at the shorter list, so extra values or extra
    // positions are silently left out. For example, diaDeSorte passes nine quantities for ten
    // columns and gets nine cells.
    for (std::size_t i = 0; i < valores.size() && i < xs.size(); ++i)
        v.celulas.push_back({campo, valores[i], {xs[i], y, c.largura, c.altura, c.forma}});
}

// Pool-share digit rows: tens from 1, units from `unidadeDe`; a hundreds cell when `centena` is given.
struct Cotas {
    // Column positions for the tens row. The tens labels run 1..size, so an empty list places no
    // tens cells.
    Xs dezenas;
    double yDezena = 0;
    Xs unidades;
    double yUnidade = 0;
    // Label of the first units cell. The following cells count up from it, so 2 with eight
    // positions labels them "2" to "9".
    int unidadeDe = 0;
    // When set, one extra cell labelled "1" is placed at xCentena, yCentena under the field name
    // "centena".
    bool centena = false;
    double xCentena = 0, yCentena = 0;
};
// Places the tens, units and optional hundreds cells of the pool-share rows, then stores the text
// that goes before and after the share count. With kColunasMega as units and unidadeDe 0, the
// units row is labelled "0" to "9".
void cotas(TVolante& v, const Cotas& k, Celula c, std::string antes, std::string depois = " Cotas)") {
    opcoes(v, "dezena", faixa(1, static_cast<int>(k.dezenas.size())), k.dezenas, k.yDezena, c);
    // The last units label is unidadeDe + size - 1, so the labels and the positions always match
    // one to one.
    opcoes(v, "unidade", faixa(k.unidadeDe, k.unidadeDe + static_cast<int>(k.unidades.size()) - 1),
           k.unidades, k.yUnidade, c);
    if (k.centena)
        v.celulas.push_back({"centena", "1", {k.xCentena, k.yCentena, c.largura, c.altura, c.forma}});
    // Replaces any earlier pool-share text, so the last call to cotas on a model wins.
    v.bolaoAntes = std::move(antes);
    v.bolaoDepois = std::move(depois);
}

// Left-edge alignment marks on every row that holds a cell, as the official slips have them, and on the
// `outras` rows that hold none (the top-mark row, the row under a panel, a gap between option fields).
void marcasNasLinhas(TVolante& v, double x, double largura, double altura, const Xs& outras = {}) {
    // Reads the cells already in v.celulas, so it must run after every grid and option row is
    // placed; cells added later get no mark.
    std::vector<double> ys = outras;
    for (const auto& c : v.celulas)
        ys.push_back(c.marca.topo);
    std::sort(ys.begin(), ys.end());
    // Merges tops closer than 0.3 mm into one mark. std::unique compares each value with the last
    // one it kept, so a chain 10.0, 10.2, 10.4 keeps 10.0 and 10.4.
    ys.erase(std::unique(ys.begin(), ys.end(), [](double a, double b) { return std::abs(a - b) < 0.3; }),
             ys.end());
    for (double y : ys)
        v.marcas.push_back({x, y, largura, altura, Retangulo});
}

// The outline around each group of option fields, a little outside its cells.
void caixasDasOpcoes(TVolante& v, const std::vector<std::vector<std::string>>& grupos) {
    // Margin in millimetres between the outermost cells of a group and its outline.
    constexpr double folga = 1.0;
    for (const auto& campos : grupos) {
        // The bounds start inverted, at the far edges of the slip. A group that matches no cell
        // therefore leaves direita at 0, and the check below skips it.
        double esquerda = v.largura, topo = v.altura, direita = 0, base = 0;
        for (const auto& c : v.celulas) {
            // A cell joins the box when its field name is one of the group's names, so several
            // fields can share one outline.
            if (std::ranges::find(campos, c.campo) == campos.end()) continue;
            esquerda = std::min(esquerda, c.marca.esquerda);
            topo = std::min(topo, c.marca.topo);
            direita = std::max(direita, c.marca.esquerda + c.marca.largura);
            base = std::max(base, c.marca.topo + c.marca.altura);
        }
        if (direita <= esquerda) continue;
        // The margin is clamped at the slip's left and top edges, and the width and height below
        // at its right and bottom edges. For example, lotofacilBL's quantity cells span x 11.113
        // to 53.433 and y 75.9 to 78.281, which gives a box at 10.113, 74.9 that is 44.32 by 4.381
        // mm.
        esquerda = std::max(0.0, esquerda - folga);
        topo = std::max(0.0, topo - folga);
        v.caixas.push_back({esquerda, topo, std::min(v.largura, direita + folga) - esquerda,
                            std::min(v.altura, base + folga) - topo, Retangulo});
    }
}

// Places a row of equal rectangular marks at one height, one at each given x.
void marcasNoTopo(TVolante& v, double y, const Xs& xs, double largura, double altura) {
    for (double x : xs)
        v.marcas.push_back({x, y, largura, altura, Retangulo});
}

// The header of most models: title, caption and identification boxes across the slip.
void cabecalho(TVolante& v, std::string titulo, double xIdent, double yIdent, double pontosLegenda = 8) {
    v.titulo = std::move(titulo);
    // Each box's width is derived from the slip width, so each right edge sits about 1.85 mm from
    // the slip's right edge. For example, the title ends at 4.233 + w - 6.085 = w - 1.852.
    const double w = v.largura;
    v.textos.push_back(
        {"titulo", 4.233, 1.852, w - 6.085, 5.292, "Calibri", 12, false, Alinhamento::Direita});
    v.textos.push_back(
        {"legenda", 5.027, 7.144, w - 6.879, 3.969, "Arial", pontosLegenda, true, Alinhamento::Direita});
    // A negative xIdent leaves out the identification box; diaDeSorte passes -1 for this.
    if (xIdent >= 0)
        v.textos.push_back({"identificacao", xIdent, yIdent, w - xIdent - 1.85, 3.969, "Arial", 7, false,
                            Alinhamento::Direita, true});
}

// Ticket-text labels near the bottom, one per panel.
void textosBilhete(TVolante& v, const Xs& ys, double x, double pontos) {
    // Names the labels "bilhete-1", "bilhete-2" and so on in the order of ys. Each label extends
    // to 1 mm from the right edge and is pontos * 0.45 mm tall, so 10 points give a 4.5 mm box.
    for (std::size_t k = 0; k < ys.size(); ++k)
        v.textos.push_back({"bilhete-" + std::to_string(k + 1), x, ys[k], v.largura - x - 1, pontos * 0.45,
                            "Arial", pontos});
}

// Stores the allowed length range of a model. Models that never call this keep TVolante's
// defaults.
void limites(TVolante& v, std::size_t minimo, std::size_t maximo) {
    v.comprimentoMinimo = minimo;
    v.comprimentoMaximo = maximo;
}

// Fills the identity, size and pagination fields that every model sets. Every other field keeps
// TVolante's default until the model's function changes it.
TVolante base(std::string relatorio, std::string trabalho, std::string jogo, std::string botao, int indice,
              int paineis, double largura, double altura, PaginaVolante pagina, PaginacaoOficial oficial,
              bool retrato) {
    TVolante v;
    v.relatorio = std::move(relatorio);
    v.tituloTrabalho = std::move(trabalho);
    v.jogo = std::move(jogo);
    v.botao = std::move(botao);
    v.indiceBotao = indice;
    v.paineis = paineis;
    v.largura = largura;
    v.altura = altura;
    v.pagina = pagina;
    v.oficial = oficial;
    v.oficialRetrato = retrato;
    return v;
}

constexpr PaginaVolante kRetrato2_355{false, 2, 35.5, 7, 10, 2};
constexpr PaginaVolante kRetrato2_40{false, 2, 40, 7, 10, 2};

// Column positions reused by several models, both for 10-wide number grids and for their option
// rows.
const Xs kColunasMega{11.113, 17.727, 23.812, 30.427, 36.513, 42.862, 49.212, 55.827, 62.177, 68.792};
const Xs kColunasLotomania{10.848, 17.198, 23.548, 29.898, 36.248, 42.598, 48.948, 55.298, 61.648, 67.998};
// Cell size and shape shared by the models built on kColunasMega, and also by the Lotofácil option
// rows.
constexpr Celula kElipseMega{4.233, 2.381, Elipse};

// Three panels of 1..60, laid out as 10 columns by 6 rows each, followed by quantity, teimosinha
// and pool-share rows. The left-edge marks are listed one by one here instead of coming from
// marcasNasLinhas.
TVolante megaModelo2018() {
    TVolante v = base("RelMegaModelo2018", "MSEN2018", "MS", "Modelo 2018", 2, 3, 79.904, 141.287,
                      kRetrato2_40, PaginacaoOficial::Quebra, true);
    v.a6 = true;
    v.quantidade = RegraQuantidade::Exata;
    v.separador = " , ";
    const Xs paineis[3] = {{20.600, 24.100, 27.300, 30.400, 33.600, 37.000},
                           {45.773, 49.212, 52.388, 55.562, 58.737, 62.177},
                           {70.908, 74.083, 77.258, 80.698, 83.873, 87.048}};
    // Panel k is stored under the field name "1", "2" or "3", one for each ys list in paineis.
    for (int k = 0; k < 3; ++k)
        grade(v, std::to_string(k + 1), kColunasMega, paineis[k], 1, 60, kElipseMega);
    opcoes(v, "quantidade", faixa(6, 15), kColunasMega, 97.631, kElipseMega);
    // The teimosinha options sit on every other column: 0, 2 and 4.
    opcoes(v, "teimosinha", {"2", "4", "8"}, {kColunasMega[0], kColunasMega[2], kColunasMega[4]}, 116.946,
           kElipseMega);
    // The fields follow Cotas' declaration order: nine tens labelled 1..9, ten units labelled 0..9
    // starting at 0, and a hundreds cell under the first column.
    cotas(v, {primeiras(kColunasMega, 9), 125.942, kColunasMega, 129.117, 0, true, kColunasMega[0], 132.292},
          kElipseMega, "Bolão Mega Sena (");
    for (double y : {16.933, 20.600, 24.100, 27.300,  30.400,  33.600,  37.000,  40.481, 45.773, 49.212,
                     52.388, 55.562, 58.737, 62.177,  65.617,  70.908,  74.083,  77.258, 80.698, 83.873,
                     87.048, 90.223, 97.631, 106.892, 117.210, 125.942, 129.117, 132.292})
        v.marcas.push_back({0.529, y, 3.175, 2.117, Retangulo});
    marcasNoTopo(v, 16.933, {4.763, 37.306, 50.006}, 3.969, 2.117);
    v.titulo = "MEGA SENA";
    // Assigns the whole text list instead of calling cabecalho, because these boxes use fixed
    // widths.
    v.textos = {
        {"titulo", 4.233, 1.852, 73.819, 5.292, "Calibri", 12, false, Alinhamento::Direita},
        {"legenda", 5.027, 7.144, 73.025, 3.969, "Arial", 8, true, Alinhamento::Direita},
        {"identificacao", 5.027, 11.377, 73.025, 3.969, "Arial", 7, false, Alinhamento::Direita, true}};
    limites(v, 18, 45);
    return v;
}

// Two panels of 1..100, laid out as 10 by 10. n = 100 gives i = 99, so it lands in column 9
// (67.998) on the last row, labelled "00".
TVolante lotomania() {
    TVolante v = base("RelLotomania", "LMAN", "LM", "2 por bilhete", 0, 2, 82.550, 186.796,
                      {true, 3, 39, 7, 10, 2}, PaginacaoOficial::Altura1852, true);
    v.a6 = true;
    v.a6UmaColuna = true;
    const Celula c{3.704, 2.117, Retangulo};
    grade(v, "1", kColunasLotomania,
          {29.369, 32.808, 36.513, 39.952, 43.656, 47.096, 50.535, 53.975, 57.415, 61.119}, 1, 100, c);
    grade(v, "2", kColunasLotomania,
          {74.612, 78.052, 81.756, 85.196, 88.900, 92.340, 95.779, 99.219, 102.658, 106.362}, 1, 100, c);
    opcoes(v, "espelho", {"1"}, {10.848}, 127.000, c);
    opcoes(v, "teimosinha", {"3", "6", "9", "12"}, {10.054, 22.754, 35.719, 48.683}, 155.575, c);
    // The extra rows give marks to heights that hold no cell, such as the top-mark row at 25.665.
    marcasNasLinhas(v, 0.265, 3.440, 2.117, {25.665, 64.558, 109.802, 141.288});
    marcasNoTopo(v, 25.665, {16.404, 22.754, 54.504, 60.854}, 4.233, 2.117);
    cabecalho(v, "LOTOMANIA", 5.292, 14.287);
    v.divideBilhete = 75;
    // Ticket-text heights, indexed by panel and then by part: part 0 is named "-a" and part 1 is
    // named "-b".
    const double ys[2][2] = {{166.952, 171.450}, {177.5, 182.0}};
    for (int k = 0; k < 2; ++k)
        for (int parte = 0; parte < 2; ++parte)
            v.textos.push_back({"bilhete-" + std::to_string(k + 1) + (parte ? "-b" : "-a"), 1.058,
                                ys[k][parte], 80.169, 3.0, "Arial", 6});
    v.oficialSemBilhetes = true;
    // Setting the minimum and maximum to the same value allows only one length.
    v.comprimentoMinimo = v.comprimentoMaximo = 150;
    v.avisaComprimento = true;
    return v;
}

// One panel of 1..100 with oval cells, plus a single espelho option. The ticket text is split into
// two labelled parts, as in lotomania.
TVolante lotomaniaPascoa() {
    TVolante v = base("RelLotomaniaPascoa", "LMANPASCOA", "LM", "Páscoa 2013", 1, 1, 82.285, 139.965,
                      kRetrato2_355, PaginacaoOficial::Altura1852, false);
    const Celula c{3.704, 2.381, Elipse};
    grade(v, "1", kColunasLotomania,
          {32.279, 37.042, 42.069, 46.831, 51.594, 56.356, 61.383, 66.146, 70.908, 75.935}, 1, 100, c);
    opcoes(v, "espelho", {"1"}, {10.848}, 110.860, c);
    marcasNasLinhas(v, 0.265, 3.440, 2.381, {28.310, 80.698});
    marcasNoTopo(v, 28.310, {16.404, 22.754, 54.504, 60.854}, 4.233, 2.117);
    cabecalho(v, "LOTOMANIA DA PÁSCOA", 5.292, 14.287);
    v.divideBilhete = 75;
    v.textos.push_back({"bilhete-1-a", 1.058, 128.6, 80.169, 3.3, "Arial", 7});
    v.textos.push_back({"bilhete-1-b", 1.058, 133.1, 80.169, 3.3, "Arial", 7});
    v.comprimentoMinimo = v.comprimentoMaximo = 150;
    v.avisaComprimento = true;
    return v;
}

// Two panels of 1..60 on the same 10 columns as the other kColunasMega models, with the header
// caption at 9 points instead of the default 8.
TVolante megasena2012() {
    TVolante v = base("RelMegasena", "MSEN", "MS", "Modelo 2012", 0, 2, 82.285, 139.965, kRetrato2_355,
                      PaginacaoOficial::Quebra, false);
    v.quantidade = RegraQuantidade::Exata;
    grade(v, "1", kColunasMega, {24.871, 28.046, 31.221, 34.660, 37.835, 41.010}, 1, 60, kElipseMega);
    grade(v, "2", kColunasMega, {50.006, 53.181, 56.356, 59.796, 62.971, 66.146}, 1, 60, kElipseMega);
    opcoes(v, "quantidade", faixa(6, 15), kColunasMega, 77.523, kElipseMega);
    opcoes(v, "teimosinha", {"2", "4", "8"}, {kColunasMega[0], kColunasMega[2], kColunasMega[4]}, 97.367,
           kElipseMega);
    // Nine tens columns (1..9), ten units (0..9) and a hundreds cell under the first column.
    cotas(v, {primeiras(kColunasMega, 9), 107.421, kColunasMega, 110.596, 0, true, kColunasMega[0], 113.771},
          kElipseMega, "Bolão Mega Sena (");
    marcasNasLinhas(v, 0.529, 3.175, 2.117, {21.167, 44.185, 69.321, 87.445});
    marcasNoTopo(v, 21.167, {4.763, 23.812, 49.212, 68.792}, 3.969, 2.117);
    cabecalho(v, "MEGA-SENA", 5.3, 12.2, 9);
    textosBilhete(v, {122.5, 127.3}, 5.3, 10);
    v.oficialSemBilhetes = true;
    limites(v, 18, 45);
    return v;
}

// Built like megaModelo2018, but the three panels sit at other heights and there is no teimosinha
// row. The marks come from marcasNasLinhas using the cell rows alone.
TVolante megaVirada() {
    TVolante v = base("RelMegaVirada", "MSENVIRA", "MS", "Mega da Virada 2012", 1, 3, 79.904, 141.287,
                      kRetrato2_40, PaginacaoOficial::Quebra, true);
    v.quantidade = RegraQuantidade::Exata;
    v.separador = " , ";
    const Xs paineis[3] = {{20.600, 24.100, 27.300, 30.400, 33.600, 37.000},
                           {44.500, 47.900, 51.100, 54.200, 57.400, 60.900},
                           {68.300, 71.400, 74.600, 78.100, 81.200, 84.500}};
    for (int k = 0; k < 3; ++k)
        grade(v, std::to_string(k + 1), kColunasMega, paineis[k], 1, 60, kElipseMega);
    opcoes(v, "quantidade", faixa(6, 15), kColunasMega, 94.192, kElipseMega);
    cotas(v, {primeiras(kColunasMega, 9), 110.331, kColunasMega, 113.506, 0, true, kColunasMega[0], 116.681},
          kElipseMega, "Bolão Mega da Virada (");
    marcasNasLinhas(v, 0.529, 3.175, 2.117);
    marcasNoTopo(v, 16.933, {4.763, 37.306, 50.006}, 3.969, 2.117);
    cabecalho(v, "MEGA DA VIRADA", 5.0, 11.4);
    textosBilhete(v, {127.5, 131.8, 136.0}, 5.0, 8);
    limites(v, 18, 45);
    return v;
}

// Three panels of 1..50, laid out as 10 columns by 5 rows, on the same column positions as the
// Mega models.
TVolante duplaModelo2018() {
    TVolante v = base("RelDuplaModelo2018", "MSEN2018", "DS", "", 0, 3, 79.904, 137.848, kRetrato2_40,
                      PaginacaoOficial::Quebra, true);
    v.a6 = true;
    v.quantidade = RegraQuantidade::Exata;
    v.separador = " , ";
    const Xs paineis[3] = {{20.600, 24.100, 27.300, 30.400, 33.600},
                           {43.656, 47.096, 50.271, 53.446, 56.621},
                           {66.675, 69.850, 73.025, 76.465, 79.640}};
    for (int k = 0; k < 3; ++k)
        grade(v, std::to_string(k + 1), kColunasMega, paineis[k], 1, 50, kElipseMega);
    opcoes(v, "quantidade", faixa(6, 15), kColunasMega, 91.281, kElipseMega);
    opcoes(v, "teimosinha", {"3", "6", "9", "12"},
           {kColunasMega[0], kColunasMega[2], kColunasMega[4], kColunasMega[6]}, 111.125, kElipseMega);
    // Only five tens columns (1..5) and no hundreds cell. unidadeDe keeps its default of 0, so the
    // units are labelled 0..9.
    cotas(v, {primeiras(kColunasMega, 5), 121.444, kColunasMega, 124.619}, kElipseMega, "Bolão Dupla Sena (");
    marcasNasLinhas(v, 0.529, 3.175, 2.117);
    marcasNoTopo(v, 16.933, {4.763, 37.306, 50.006}, 3.969, 2.117);
    cabecalho(v, "DUPLA SENA", 5.0, 11.4);
    limites(v, 18, 45);
    return v;
}

// Three panels of 1..80, laid out as 10 columns by 8 rows, with this model's own column positions
// and cell size.
TVolante quina2018() {
    TVolante v = base("RelQuina", "QUI", "QI", "Modelo 2018", 0, 3, 82.021, 154.517,
                      {true, 3, 40.5, 7, 10, 2}, PaginacaoOficial::Nenhuma, true);
    v.a6 = true;
    v.a6ForcaOficial = true;
    v.quantidade = RegraQuantidade::Exata;
    v.separador = ", ";
    const Xs cols{11.642, 18.256, 24.342, 30.956, 37.042, 43.392, 49.742, 56.356, 62.706, 68.792};
    const Celula c{3.440, 2.381, Elipse};
    const Xs paineis[3] = {{12.700, 16.140, 19.315, 22.490, 25.665, 28.840, 32.279, 35.719},
                           {44.185, 47.625, 50.800, 53.975, 57.150, 60.590, 64.029, 67.469},
                           {75.671, 79.110, 82.285, 85.460, 88.635, 92.075, 95.515, 98.954}};
    for (int k = 0; k < 3; ++k)
        grade(v, std::to_string(k + 1), cols, paineis[k], 1, 80, c);
    // The quantities 5..15 are eleven values, so an eleventh position is added after the ten grid
    // columns.
    Xs quantidade = cols;
    quantidade.push_back(74.877);
    opcoes(v, "quantidade", faixa(5, 15), quantidade, 109.802, c);
    opcoes(v, "teimosinha", {"3", "6", "12", "18", "24"}, {18.256, 30.956, 43.392, 56.356, 68.792}, 127.265,
           c);
    // The tenth units cell uses 69.321 instead of the grid's last column, so the units row is
    // labelled 0..9.
    Xs unidades = primeiras(cols, 9);
    unidades.push_back(69.321);
    cotas(v, {primeiras(cols, 5), 133.615, unidades, 137.583}, c, "Bolão Quina (");
    marcasNasLinhas(v, 0.529, 3.175, 2.117);
    v.titulo = "QUINA";
    // The caption sits above the title in this model. The list is assigned directly, without
    // cabecalho.
    v.textos = {{"legenda", 10.1, 1.3, 70.0, 4.5, "Arial", 10, true, Alinhamento::Direita},
                {"titulo", 10.1, 5.9, 70.0, 5.292, "Calibri", 12, false, Alinhamento::Direita}};
    v.oficialSemMarcas = false;
    limites(v, 15, 45);
    return v;
}

// Two panels of 1..80 (10 by 8). Only three quantities, 5 to 7, are offered, on the first three
// columns.
TVolante quinaSaoJoao() {
    TVolante v = base("RelQuinaSJ", "QUISJ", "QI", "São João", 1, 2, 82.285, 134.408,
                      {false, 2, 35.6, 7, 10, 2}, PaginacaoOficial::Altura1852, true);
    v.quantidade = RegraQuantidade::Exata;
    const Xs cols{11.377, 17.992, 24.077, 30.692, 36.777, 43.127, 49.477, 56.092, 62.442, 68.700};
    const Celula c{3.704, 2.381, Elipse};
    grade(v, "1", cols, {22.490, 25.700, 29.100, 32.300, 35.500, 38.600, 42.100, 45.500}, 1, 80, c);
    grade(v, "2", cols, {55.298, 58.737, 61.913, 65.088, 68.263, 71.438, 74.612, 78.052}, 1, 80, c);
    opcoes(v, "quantidade", {"5", "6", "7"}, cols, 90.487, c);
    Xs unidades = primeiras(cols, 9);
    unidades.push_back(69.056);
    // Only two tens cells, labelled 1 and 2.
    cotas(v, {primeiras(cols, 2), 110.2, unidades, 114.1}, c, "Bolão Quina de São João (");
    marcasNasLinhas(v, 0.529, 3.175, 2.117);
    cabecalho(v, "QUINA DE SÃO JOÃO", 5.3, 12.2);
    textosBilhete(v, {123.8, 128.6}, 5.3, 10);
    limites(v, 15, 45);
    return v;
}

// The Lotofácil grid is turned: column 5 holds 01..05 from the top, column 1 21..25.
void gradeLotofacil(TVolante& v, int paineis) {
    const Xs cols{11.113, 23.548, 36.300, 49.212, 61.913};
    const Xs linhas[3] = {{24.342, 28.800, 33.300, 37.800, 42.300},
                          {49.600, 54.100, 58.473, 63.100, 67.600},
                          {74.877, 79.375, 83.873, 88.371, 92.869}};
    for (int k = 0; k < paineis; ++k)
        for (int n = 1; n <= 25; ++n)
            v.celulas.push_back({std::to_string(k + 1),
                                 dois(n),
                                 {cols[static_cast<std::size_t>(4 - (n - 1) / 5)],
                                  linhas[k][static_cast<std::size_t>((n - 1) % 5)], 4.233, 2.381, Elipse}});
}

// Ten positions for the Lotofácil pool-share units. The first nine also serve as the tens row.
const Xs kColunasCotasLotofacil{11.113, 17.462, 23.548, 30.163, 36.248,
                                42.598, 49.212, 55.562, 61.913, 67.998};

// Common base of the Lotofácil models: it fixes the size, page and quantity rule and places the
// turned grid for the given number of panels. Option rows are added by each caller.
TVolante lotofacil(std::string relatorio, std::string botao, int indice, int paineis) {
    TVolante v = base(std::move(relatorio), "LFACBL", "LF", std::move(botao), indice, paineis, 81.492,
                      139.435, {false, 2, 37, 7, 10, 2}, PaginacaoOficial::Altura1852, false);
    v.economica = true;
    v.quantidade = RegraQuantidade::Truncada;
    v.separador = ", ";
    gradeLotofacil(v, paineis);
    return v;
}

// Must run after the option and pool-share rows are placed, because marcasNasLinhas only marks
// rows that already hold cells.
void marcasLotofacil(TVolante& v) {
    marcasNasLinhas(v, 0.529, 3.440, 2.381);
    marcasNoTopo(v, 19.050, {11.113, 61.913}, 4.233, 1.587);
}

// Two panels, four quantities (15..18) and four teimosinha options sharing one set of four
// positions. Pool shares have two tens cells and ten units cells.
TVolante lotofacilBL() {
    TVolante v = lotofacil("RelLotofacilBL", "Outubro de 2012", 0, 2);
    const Xs x{11.113, 23.500, 36.300, 49.200};
    opcoes(v, "quantidade", faixa(15, 18), x, 75.900, kElipseMega);
    opcoes(v, "teimosinha", {"3", "6", "9", "12"}, x, 91.700, kElipseMega);
    cotas(v,
          {{11.100, 17.462},
           97.800,
           {11.100, 17.462, 23.500, 30.163, 36.300, 42.598, 49.200, 55.562, 61.900, 67.998},
           101.600},
          kElipseMega, "Bolão Lotofácil (");
    marcasLotofacil(v);
    // The tens and units rows are outlined together as one box. Quantity and teimosinha each get
    // their own box.
    caixasDasOpcoes(v, {{"quantidade"}, {"teimosinha"}, {"dezena", "unidade"}});
    cabecalho(v, "LOTOFÁCIL", 5.0, 11.6);
    textosBilhete(v, {128.1, 132.6}, 5.0, 10);
    v.oficialSemBilhetes = true;
    v.oficialSemCaixas = true;
    limites(v, 45, 54);
    return v;
}

// Three panels, six quantities (15..20), and a pool-share block with nine tens, ten units and a
// hundreds cell.
TVolante lotofacil2018() {
    TVolante v = lotofacil("RelLotofacil2018", "Modelo 2021", 1, 3);
    v.a6 = true;
    opcoes(v, "quantidade", faixa(15, 20), {11.113, 17.462, 23.548, 30.163, 36.248, 42.598}, 100.277,
           kElipseMega);
    opcoes(v, "teimosinha", {"3", "6", "12", "18", "24"}, {11.113, 23.548, 36.248, 49.212, 61.913}, 116.152,
           kElipseMega);
    cotas(v,
          {primeiras(kColunasCotasLotofacil, 9), 122.237, kColunasCotasLotofacil, 125.942, 0, true, 11.113,
           129.381},
          kElipseMega, "Bolão Lotofácil (");
    marcasLotofacil(v);
    cabecalho(v, "LOTOFÁCIL", 5.0, 11.6);
    limites(v, 45, 60);
    return v;
}

// Like lotofacil2018, but with no teimosinha row and the shorter " Cts)" closing text after the
// share count.
TVolante lotofacilIndependencia() {
    TVolante v = lotofacil("RelLotofacilInd2020", "Independência 2020", 2, 3);
    opcoes(v, "quantidade", faixa(15, 20), {11.113, 17.198, 23.548, 29.898, 36.248, 42.598}, 100.277,
           kElipseMega);
    cotas(v,
          {primeiras(kColunasCotasLotofacil, 9), 115.094, kColunasCotasLotofacil, 118.798, 0, true, 11.113,
           122.767},
          kElipseMega, "Bolão Lotofácil Ind (", " Cts)");
    marcasLotofacil(v);
    cabecalho(v, "LOTOFÁCIL DA INDEPENDÊNCIA", 5.0, 11.6);
    limites(v, 45, 60);
    return v;
}

// Three panels of 1..31 on 10 columns, so 4 rows: n = 31 gives i = 30, which lands alone in column
// 0 of row 3. Each panel also gets two month rows.
TVolante diaDeSorte() {
    TVolante v = base("RelDiaDeSorte", "DDSORTE", "DDS", "Modelo 1", 0, 3, 84.402, 159.808,
                      {true, 3, 34, 2.1, 10, 2, 0}, PaginacaoOficial::Quebra, true);
    v.regra = RegraVolante::Meses;
    v.quantidade = RegraQuantidade::Exata;
    v.separador = ", ";
    const Xs cols{5.292, 11.906, 17.992, 24.606, 30.692, 37.042, 43.392, 50.006, 56.356, 62.971};
    const Celula c{3.175, 2.117, Elipse};
    const Xs paineis[3] = {
        {18.256, 21.431, 24.606, 28.046}, {50.271, 53.446, 56.621, 60.060}, {82.285, 85.460, 88.635, 92.075}};
    const double meses[3][2] = {{34.660, 37.835}, {66.146, 69.321}, {98.425, 101.600}};
    const Xs xMeses{5.292, 17.992, 30.692, 43.392, 56.356, 69.056};
    for (int k = 0; k < 3; ++k) {
        grade(v, std::to_string(k + 1), cols, paineis[k], 1, 31, c);
        // Both month rows of a panel share the field "mes-k", so months 1..12 form one field per
        // panel.
        opcoes(v, "mes-" + std::to_string(k + 1), faixa(1, 6), xMeses, meses[k][0], c);
        opcoes(v, "mes-" + std::to_string(k + 1), faixa(7, 12), xMeses, meses[k][1], c);
    }
    // Nine quantities (7..15) fill the first nine of the ten columns.
    opcoes(v, "quantidade", faixa(7, 15), cols, 111.919, c);
    opcoes(v, "teimosinha", {"3", "6", "9", "12"}, {5.292, 17.992, 30.692, 43.392}, 129.117, c);
    cotas(v, {primeiras(cols, 6), 135.731, cols, 139.435}, c, "Bolão Dia de Sorte (");
    marcasNasLinhas(v, 0.529, 3.175, 2.117);
    // The negative xIdent leaves this model without an identification box.
    cabecalho(v, "DIA DE SORTE", -1, 0, 9);
    limites(v, 7, 45);
    return v;
}

// Four panels of 1..50, each 5 columns by 10 rows (n = 50 gives column 4, row 9), each with six
// trevo cells in two rows of three. The trevo cells are taller than the grid cells.
TVolante maisMilionaria() {
    TVolante v = base("RelMaisMilionaria2022", "MM2022", "MM", "", 0, 4, 199.907, 96.361,
                      {false, 1, 5, 5, 5, 5}, PaginacaoOficial::Quebra, true);
    v.regra = RegraVolante::Trevos;
    v.a6 = true;
    v.a6Topo = 5;
    v.a6Esquerda = 5;
    v.a6Altura = 91.55;
    v.quantidade = RegraQuantidade::Exata;
    v.separador = " , ";
    const Xs cols[4] = {{9.799, 15.352, 20.905, 26.458, 32.011},
                        {43.444, 48.997, 54.550, 60.430, 66.309},
                        {77.088, 82.968, 88.521, 94.074, 100.280},
                        {110.733, 116.613, 122.819, 128.372, 133.925}};
    const Xs linhas{19.599, 22.212, 24.825, 27.438, 30.051, 32.665, 34.951, 37.564, 39.851, 42.464};
    const Xs trevos[4] = {{15.352, 20.905, 26.458},
                          {49.324, 55.203, 61.083},
                          {83.295, 88.848, 94.074},
                          {116.613, 122.819, 128.699}};
    const Celula c{3.593, 1.960, Elipse};
    const Celula ct{3.593, 2.940, Elipse};
    for (int k = 0; k < 4; ++k) {
        const std::string painel = std::to_string(k + 1);
        grade(v, painel, cols[k], linhas, 1, 50, c);
        opcoes(v, "trevo-" + painel, {"01", "02", "03"}, trevos[k], 50.303, ct);
        opcoes(v, "trevo-" + painel, {"04", "05", "06"}, trevos[k], 56.836, ct);
    }
    // Nine positions for the pool-share tens (1..9). With 62.389 appended, they become the ten
    // units positions (0..9).
    const Xs x{9.799, 15.352, 21.232, 26.458, 32.011, 37.564, 43.444, 49.650, 55.856};
    // Seven quantities (6..12) with seven positions, and five trevo quantities (2..6) on the row
    // below.
    opcoes(v, "quantidade", faixa(6, 12), {15.352, 21.232, 26.458, 32.011, 37.564, 43.444, 49.324}, 75.782,
           c);
    opcoes(v, "quantidade-trevos", faixa(2, 6), {15.352, 21.232, 26.458, 32.011, 37.564}, 78.395, c);
    opcoes(v, "teimosinha", {"2", "3", "4", "5"}, {83.621, 89.501, 95.054, 100.607}, 89.174, c);
    Xs unidades = x;
    unidades.push_back(62.389);
    cotas(v, {x, 86.561, unidades, 89.174, 0, true, 9.799, 91.788}, c, "Bolão +Milionária (");
    marcasNasLinhas(v, 0.529, 3.175, 1.960);
    v.titulo = "+MILIONÁRIA";
    // The identification box sits at the top right, beside the title and caption, instead of below
    // them.
    v.textos = {{"titulo", 4.233, 1.852, 140, 5.292, "Calibri", 12, false, Alinhamento::Direita},
                {"legenda", 4.233, 7.144, 140, 3.969, "Arial", 8, true, Alinhamento::Direita},
                {"identificacao", 153.2, 2.9, 44.8, 3.969, "Arial", 7, false, Alinhamento::Direita, true}};
    limites(v, 18, 36);
    return v;
}

// Four panels of 1..34 on 15 columns by 3 rows, so each panel's last row holds only four cells (n
// = 34 gives column 3, row 2).
TVolante minas5() {
    TVolante v = base("RelQuinaMinas5", "MG5", "MG5", "Novembro de 2013", 0, 4, 82.285, 141.287,
                      kRetrato2_355, PaginacaoOficial::Altura1852, false);
    v.somenteOficial = true;
    v.separador = ", ";
    const Xs cols{6.879,  11.113, 15.875, 20.373, 24.871, 29.369, 34.131, 38.894,
                  43.392, 47.890, 52.388, 56.885, 61.383, 65.881, 70.908};
    const Celula c{3.440, 2.910, Elipse};
    const Xs paineis[4] = {{25.135, 29.369, 33.400},
                           {46.038, 50.271, 54.240},
                           {66.940, 71.173, 75.406},
                           {87.842, 92.075, 96.044}};
    for (int k = 0; k < 4; ++k)
        grade(v, std::to_string(k + 1), cols, paineis[k], 1, 34, c);
    // Eight teimosinha options, one on every other grid column.
    opcoes(v, "teimosinha", {"2", "3", "4", "5", "6", "10", "20", "30"},
           {6.879, 15.875, 24.871, 34.131, 43.392, 52.388, 61.383, 70.908}, 108.744, c);
    marcasNasLinhas(v, 0.529, 3.175, 2.910);
    cabecalho(v, "MINAS 5", 5.3, 10.3);
    textosBilhete(v, {119.6, 124.6, 129.6, 134.7}, 5.3, 10);
    v.oficialSemBilhetes = true;
    limites(v, 15, 15);
    return v;
}

// One column of numbers 01..50: "01" to "03" on a short first row, then rows of six from "04",
// with a last row of five.
TVolante euromillions() {
    TVolante v = base("RelEuromillions", "ERMIL", "EM", "", 0, 1, 25.135, 118.269,
                      {false, 6, 14.5, 0, 39, 0, 1}, PaginacaoOficial::Desenho, false);
    v.regra = RegraVolante::Estrelas;
    v.semLegenda = true;
    const Celula c{2.117, 3.969, Retangulo};
    const Xs seis{1.852, 5.556, 9.260, 13.229, 17.198, 20.902};
    Xs seisLargo = seis;
    seisLargo[5] = 20.637;
    opcoes(v, "1", {"01", "02", "03"}, {13.494, 17.198, 20.902}, 41.010, c);
    const double linhas[] = {46.831, 52.388, 57.944, 64.029, 69.585, 75.142, 80.963, 85.990};
    int n = 4;
    // The seven full rows take "04" to "45" and the last row takes "46" to "50", so n ends at 51.
    for (double y : linhas) {
        // Exact comparison works here because y is read from the same array that holds linhas[7].
        const bool ultima = y == linhas[7];
        Valores valores;
        for (int i = 0; i < (ultima ? 5 : 6); ++i)
            valores.push_back(dois(n++));
        // Two rows use seisLargo, whose sixth column sits at 20.637 instead of 20.902.
        opcoes(v, "1", valores, (y == 75.142 || y == 80.963) ? seisLargo : seis, y, c);
    }
    opcoes(v, "estrela", {"01", "02", "03", "04"}, {9.260, 13.229, 17.198, 21.167}, 97.631, c);
    opcoes(v, "estrela", {"05", "06", "07", "08", "09"}, {5.292, 9.260, 13.229, 17.198, 21.167}, 103.717, c);
    // The teimosinha cells are stacked vertically at one x, with their own height, so they are
    // pushed directly instead of going through opcoes.
    for (auto [valor, y] : {std::pair{"2", 40.746}, {"3", 46.567}, {"4", 52.123}})
        v.celulas.push_back({"teimosinha", valor, {9.790, y, 2.117, 3.704, Retangulo}});
    // Assigns the only two text boxes. No header is added, and semLegenda is set above.
    v.textos = {{"numeros", 1.6, 109.8, 23.0, 3.6, "Arial", 8},
                {"estrelas", 1.6, 113.8, 23.0, 3.6, "Arial", 8}};
    limites(v, 15, 15);
    return v;
}

// Ten panels. Each has "01" to "03" on its first row at columns 5..7, then "04" to "45" on 8
// columns over six more rows, so every row list needs seven entries.
TVolante lottoPlus() {
    TVolante v = base("RelLottoPlusIrish", "LPLUS", "LPI", "", 0, 10, 210.079, 119.062,
                      {false, 1, 0, 0, 0, 0}, PaginacaoOficial::Altura1852, false);
    v.semLegenda = true;
    v.oficialSemMarcas = v.oficialSemTitulo = false;
    const Celula c{2.117, 3.969, Retangulo};
    const Xs deslocamentos{0, 3.705, 7.409, 11.113, 15.082, 19.050, 22.755, 26.723};
    const Xs topo{25.929, 32.544, 38.894, 44.979, 51.594, 57.679, 64.029};
    const Xs baixo{70.908, 77.523, 83.873, 89.958, 96.573, 102.658, 109.008};
    // Captures v and c by reference, so every panel appends to the same model with the same cell
    // size.
    const auto painel = [&](int k, const Xs& cols, const Xs& linhas) {
        const std::string campo = std::to_string(k);
        opcoes(v, campo, {"01", "02", "03"}, {cols[5], cols[6], cols[7]}, linhas[0], c);
        for (int n = 4; n <= 45; ++n) {
            // For example, n = 45 gives i = 41, which goes to cols[1] on linhas[6], the last row.
            const auto i = static_cast<std::size_t>(n - 4);
            v.celulas.push_back(
                {campo, dois(n), {cols[i % 8], linhas[1 + i / 8], c.largura, c.altura, c.forma}});
        }
    };
    // Shifts the shared offsets so that a panel's eight columns start at inicio.
    const auto colunas = [&](double inicio) {
        Xs r;
        for (double d : deslocamentos)
            r.push_back(inicio + d);
        return r;
    };
    // Panel 1 sits a little apart from the others on the printed slip.
    painel(1, {16.000, 19.500, 23.200, 27.000, 31.000, 34.925, 38.600, 42.500},
           {26.000, 32.500, 38.894, 45.000, 51.500, 57.800, 64.100});
    // Panels 2..5 use these starts on the top rows, and panels 7..10 use them again on the bottom
    // rows. Panel 6 starts at 15.875 on the bottom rows.
    const double inicios[] = {47.360, 79.110, 110.860, 142.610};
    for (int k = 0; k < 4; ++k)
        painel(2 + k, colunas(inicios[k]), topo);
    painel(6, colunas(15.875), baixo);
    for (int k = 0; k < 4; ++k)
        painel(7 + k, colunas(inicios[k]), baixo);
    limites(v, 18, 18);
    return v;
}

// One 1..80 grid (10 by 8) followed by 80 team cells in three columns. The team cells are narrower
// than the grid cells.
TVolante timemania() {
    TVolante v = base("RelTimemania", "TMAN", "TM", "", 0, 1, 81.690, 184.878, {true, 3, 17, 10, 35, 7},
                      PaginacaoOficial::Altura1852, true);
    v.regra = RegraVolante::Timemania;
    const Celula c{3.969, 2.646, Retangulo};
    grade(v, "1", {10.914, 17.529, 24.143, 30.427, 36.711, 43.326, 49.940, 55.893, 62.508, 69.122},
          {23.151, 26.789, 30.427, 34.065, 37.703, 41.341, 44.979, 48.617}, 1, 80, c);
    const Xs linhas{55.893,  59.531,  63.169,  66.807,  70.445,  74.083,  77.721,  81.359,  84.997,
                    88.635,  92.273,  95.911,  99.549,  103.188, 106.826, 110.464, 114.102, 117.740,
                    121.378, 125.016, 128.654, 132.292, 135.930, 139.568, 143.206, 147.174, 150.812};
    const double xs[3] = {4.961, 31.089, 56.885};
    for (int t = 1; t <= 80; ++t) {
        // Teams 1..27 go in column 0, 28..54 in column 1, and 55..80 in column 2. linha restarts
        // at 0 in each column: t = 55 gives column 2, row 0, and t = 80 gives row 25.
        const int coluna = t <= 27 ? 0 : (t <= 54 ? 1 : 2);
        const int linha = t - 1 - 27 * coluna;
        v.celulas.push_back({"time",
                             dois(t),
                             {xs[coluna], linhas[static_cast<std::size_t>(linha)], 3.307, 2.646, Retangulo}});
    }
    opcoes(v, "teimosinha", {"3", "6", "9", "12"}, {24.143, 31.089, 37.372, 43.987}, 158.419, c);
    // No tens cells, because faixa(1, 0) is empty. The eight units start at 2, so they are
    // labelled "2" to "9".
    cotas(v, {{}, 0, {24.143, 31.089, 37.372, 43.987, 50.602, 56.555, 63.169, 69.784}, 165.034, 2}, c,
          "Bolão Timemania (");
    marcasNasLinhas(v, 0.529, 3.175, 2.117);
    cabecalho(v, "TIMEMANIA", 5.3, 12.2);
    // A single ticket label, set by hand instead of through textosBilhete.
    v.textos.push_back({"bilhete-1", 1.0, 174.0, 79.7, 4.0, "Arial", 8});
    limites(v, 30, 30);
    return v;
}

// Seven columns of digits 0..9, each its own field "coluna-1" to "coluna-7", with unpadded labels.
// This model never calls limites.
TVolante superSete() {
    TVolante v = base("RelSuperSete2020", "MSEN2018", "SS", "", 0, 1, 79.904, 141.287, kRetrato2_40,
                      PaginacaoOficial::Quebra, true);
    v.regra = RegraVolante::SuperSete;
    v.quantidade = RegraQuantidade::Sempre7;
    const Xs cols{11.113, 17.727, 23.812, 30.427, 36.513, 42.862, 49.212};
    const Xs digitos{30.692, 34.396, 37.835, 41.540, 45.244, 48.948, 52.388, 56.356, 59.796, 63.500};
    for (std::size_t c = 0; c < cols.size(); ++c)
        for (std::size_t d = 0; d < digitos.size(); ++d)
            v.celulas.push_back({"coluna-" + std::to_string(c + 1),
                                 std::to_string(d),
                                 {cols[c], digitos[d], 4.233, 2.381, Elipse}});
    const Xs x{4.763, 11.377, 17.462, 24.077, 30.163, 36.513, 42.862, 49.477, 55.827};
    // The quantities 7..14 take eight of the nine positions, and 15 and 16 continue on a second
    // row at the first two positions.
    opcoes(v, "quantidade", faixa(7, 14), x, 73.819, kElipseMega);
    opcoes(v, "quantidade", {"15", "16"}, x, 77.787, kElipseMega);
    opcoes(v, "teimosinha", {"3", "6", "9", "12"}, {5.027, 17.727, 30.427, 42.862}, 94.985, kElipseMega);
    Xs unidades = x;
    unidades.push_back(62.442);
    cotas(v, {x, 102.394, unidades, 105.569, 0, true, 4.763, 108.744}, kElipseMega, "Bolão Super Sete (");
    marcasNasLinhas(v, 0.529, 3.175, 2.117);
    cabecalho(v, "SUPER SETE", 5.027, 11.377);
    return v;
}

// Ten score fields, "placar-01" to "placar-10", each offering 0, 1, 2, 3 or "+". The rows come in
// pairs that sit closer together.
TVolante lotogol() {
    TVolante v = base("RelLotogol", "LGOL", "LG", "", 0, 1, 82.285, 139.965, kRetrato2_355,
                      PaginacaoOficial::Altura1852, false);
    v.regra = RegraVolante::Lotogol;
    const Celula c{4.233, 2.381, Retangulo};
    const Xs linhas{43.127, 47.360, 54.769, 59.002, 66.146, 70.379, 77.523, 81.756, 88.900, 93.133};
    for (std::size_t p = 0; p < linhas.size(); ++p)
        opcoes(v, "placar-" + dois(static_cast<int>(p + 1)), {"0", "1", "2", "3", "+"},
               {42.862, 49.477, 55.562, 62.177, 68.263}, linhas[p], c);
    // The option values are the printed money labels as written.
    opcoes(v, "valor", {"R$ 0,50", "R$ 1,00", "R$ 2,00"}, {42.862, 49.477, 55.562}, 99.483, c);
    marcasNasLinhas(v, 0.529, 3.175, 2.117);
    cabecalho(v, "LOTOGOL", 5.027, 11.377);
    v.textos.push_back({"bilhete-1", 5.3, 133.9, 75.0, 4.0, "Arial", 8});
    return v;
}

// Fourteen fields, "jogo-01" to "jogo-14", each with five options on the same five positions.
TVolante loteca() {
    TVolante v = base("RelLoteca", "LTCA", "LT", "", 0, 1, 82.285, 139.965, kRetrato2_355,
                      PaginacaoOficial::Altura1852, false);
    v.regra = RegraVolante::Loteca;
    const Celula c{4.233, 2.381, Retangulo};
    const Xs linhas{36.777, 41.275, 46.302, 50.800, 56.092, 60.590, 65.352,
                    70.115, 75.142, 79.640, 84.667, 89.429, 93.927, 98.425};
    for (std::size_t m = 0; m < linhas.size(); ++m)
        opcoes(v, "jogo-" + dois(static_cast<int>(m + 1)), {"1", "2", "3", "duplo", "triplo"},
               {11.113, 36.777, 62.177, 68.527, 74.877}, linhas[m], c);
    marcasNasLinhas(v, 0.529, 3.175, 2.117);
    v.titulo = "LOTECA";
    v.textos = {{"titulo", 4.233, 1.852, 76.0, 5.292, "Calibri", 12, false, Alinhamento::Direita},
                {"legenda", 5.3, 7.9, 75.0, 3.969, "Arial", 8, true, Alinhamento::Direita},
                {"identificacao", 5.3, 13.2, 75.0, 3.969, "Arial", 7, false, Alinhamento::Direita, true}};
    v.oficialSemTitulo = false;
    // The identification box is placed in the text list but is flagged to be left off in the
    // official pagination.
    v.oficialSemIdentificacao = true;
    return v;
}

std::vector<TVolante> montaVolantes() {
    // The order matters to volanteDoJogo, which takes the first match. For example, megasena2012
    // is the first "MS" model with button index 0 in this list.
    return {megaModelo2018(),
            lotomania(),
            lotomaniaPascoa(),
            megasena2012(),
            megaVirada(),
            duplaModelo2018(),
            quina2018(),
            quinaSaoJoao(),
            lotofacilBL(),
            lotofacil2018(),
            lotofacilIndependencia(),
            diaDeSorte(),
            maisMilionaria(),
            minas5(),
            euromillions(),
            lottoPlus(),
            timemania(),
            superSete(),
            lotogol(),
            loteca()};
}

} // namespace

std::span<const TVolante> volantes() {
    // Built once, on the first call. The span keeps viewing this vector for the rest of the
    // program.
    static const std::vector<TVolante> todos = montaVolantes();
    return todos;
}

const TVolante* volanteDoJogo(std::string_view jogo, int botao) {
    // A button that runs no model of the game falls back to the first button's model, as the print tab does.
    const TVolante* primeiro = nullptr;
    for (const auto& v : volantes()) {
        if (v.jogo != jogo) continue;
        // An exact button match returns at once. No two models here share the same game and button
        // index.
        if (v.indiceBotao == botao) return &v;
        // Only the first index-0 model met is kept. If the game has none, the result is nullptr.
        if (v.indiceBotao == 0 && !primeiro) primeiro = &v;
    }
    return primeiro;
}

} // namespace kembra
