/*
 * Exercises the slip catalogue and how slips are filled and laid out. volantes() lists the models,
 * and volantePorRelatorio and volanteDoJogo look them up. preencheVolantes turns ticket lines plus
 * OpcoesImpressao into TFolhaVolante sheets of filled cells and named texts, and diagramacao with
 * distribui places those sheets on pages. confereImpressao, completaMeses, leMilimetros and the A6
 * helpers cover the checks and inputs around a print run. The helpers in the anonymous namespace
 * fetch a model by report name and read cells and texts back as plain strings, so each test
 * compares strings.
 */
#include "core/volante.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace kembra;

namespace {

// Throws instead of returning null, so a wrong report name fails the test with that name rather
// than dereferencing a null pointer.
const TVolante& modelo(std::string_view relatorio) {
    const TVolante* v = volantePorRelatorio(relatorio);
    if (!v) throw std::runtime_error("modelo ausente: " + std::string(relatorio));
    return *v;
}

// Most tests go through this helper; options stay at their defaults unless a test passes its own.
std::vector<TFolhaVolante> folhas(std::string_view relatorio, const std::vector<std::string>& linhas,
                                  const OpcoesImpressao& op = {}) {
    return preencheVolantes(modelo(relatorio), linhas, op);
}

// Values of a field filled on a slip, in order, joined by blanks.
std::string valores(const TFolhaVolante& f, std::string_view campo) {
    std::string r;
    for (const auto& c : f.celulas)
        if (c.campo == campo) r += (r.empty() ? "" : " ") + c.valor;
    return r;
}

// The marker "<ausente>" keeps a missing text apart from an empty one: a suppressed title compares
// unequal to "", while an unfilled ticket piece compares equal to "".
std::string texto(const TFolhaVolante& f, std::string_view nome) {
    const TextoPreenchido* t = f.texto(nome);
    return t ? t->texto : "<ausente>";
}

// Ticket lines are two-digit numbers, each preceded by a blank, so every number takes three
// characters; k6a to k6c hold six numbers and k7 holds seven.
const std::string k6a = " 01 02 03 04 05 06";
const std::string k6b = " 10 20 30 40 50 60";
const std::string k6c = " 07 17 27 37 47 57";
const std::string k7 = " 05 11 22 33 44 55 59";

} // namespace

TEST(Volante, CatalogueHasEveryModelWithCellsInsideTheSlip) {
    // The catalogue must hold exactly 20 models. Report names must be unique, each model needs a
    // job title, every cell must lie within the slip (0.01 mm tolerance), and no field/value pair
    // may appear twice in one model.
    ASSERT_EQ(volantes().size(), 20u);
    std::set<std::string> nomes;
    for (const TVolante& v : volantes()) {
        EXPECT_TRUE(nomes.insert(v.relatorio).second) << v.relatorio;
        EXPECT_FALSE(v.tituloTrabalho.empty()) << v.relatorio;
        std::map<std::pair<std::string, std::string>, int> repetidas;
        for (const auto& c : v.celulas) {
            EXPECT_GE(c.marca.esquerda, 0) << v.relatorio << ' ' << c.campo << ' ' << c.valor;
            EXPECT_LE(c.marca.esquerda + c.marca.largura, v.largura + 0.01) << v.relatorio << ' ' << c.campo;
            EXPECT_LE(c.marca.topo + c.marca.altura, v.altura + 0.01) << v.relatorio << ' ' << c.campo;
            EXPECT_EQ(++repetidas[std::make_pair(c.campo, c.valor)], 1)
                << v.relatorio << ' ' << c.campo << ' ' << c.valor;
        }
    }
}

TEST(Volante, EveryPanelHoldsEveryNumberOfItsGame) {
    // Distinct numbers each panel must offer, per game code; models whose game is not in this map
    // are skipped.
    const std::map<std::string, int> universo{{"MS", 60},  {"DS", 50},  {"QI", 80}, {"LF", 25},
                                              {"LM", 100}, {"DDS", 31}, {"MM", 50}, {"MG5", 34},
                                              {"EM", 50},  {"LPI", 45}, {"TM", 80}};
    for (const TVolante& v : volantes()) {
        const auto u = universo.find(v.jogo);
        if (u == universo.end()) continue;
        // Panels are numbered from 1, and a panel's cells use that number as their field name.
        for (int k = 1; k <= v.paineis; ++k) {
            std::set<std::string> numeros;
            for (const auto& c : v.celulas)
                if (c.campo == std::to_string(k)) numeros.insert(c.valor);
            EXPECT_EQ(static_cast<int>(numeros.size()), u->second) << v.relatorio << " painel " << k;
        }
    }
}

TEST(Volante, ModelOfEachGameAndButton) {
    const struct {
        const char* jogo;
        int botao;
        const char* relatorio;
    } casos[] = {
        {"MS", 0, "RelMegasena"},        {"MS", 1, "RelMegaVirada"},       {"MS", 2, "RelMegaModelo2018"},
        {"LM", 0, "RelLotomania"},       {"LM", 1, "RelLotomaniaPascoa"},  {"LF", 0, "RelLotofacilBL"},
        {"LF", 1, "RelLotofacil2018"},   {"LF", 2, "RelLotofacilInd2020"}, {"QI", 1, "RelQuinaSJ"},
        {"DS", 2, "RelDuplaModelo2018"}, {"TM", 0, "RelTimemania"},        {"MG5", 0, "RelQuinaMinas5"},
    };
    for (const auto& c : casos) {
        // The button index picks among variants of one game. Codes with no model yield null rather
        // than a fallback model.
        const TVolante* v = volanteDoJogo(c.jogo, c.botao);
        ASSERT_NE(v, nullptr) << c.jogo << ' ' << c.botao;
        EXPECT_EQ(v->relatorio, c.relatorio);
    }
    EXPECT_EQ(volanteDoJogo("OU", 0), nullptr);
    EXPECT_EQ(volanteDoJogo("L6J", 0), nullptr);
    EXPECT_EQ(volanteDoJogo("QI", 2)->relatorio, "RelQuina");
}

TEST(Volante, Mega2018SlipsPanelsAndCaptions) {
    // Four tickets on a three-panel model give two sheets: the first fills panels 1 to 3, and the
    // second fills only panel 1, leaving panels 2 and 3 empty. The caption numbers the tickets on
    // the sheet, with commas between all but the last two, which are joined by "e". The caption is
    // also placed as the text "legenda".
    const auto f = folhas("RelMegaModelo2018", {k6a, k6b, k6c, k7});
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(valores(f[0], "1"), "01 02 03 04 05 06");
    EXPECT_EQ(valores(f[0], "2"), "10 20 30 40 50 60");
    EXPECT_EQ(valores(f[0], "3"), "07 17 27 37 47 57");
    EXPECT_EQ(valores(f[1], "1"), "05 11 22 33 44 55 59");
    EXPECT_EQ(valores(f[1], "2"), "");
    EXPECT_EQ(valores(f[1], "3"), "");
    EXPECT_EQ(f[0].legenda, "1 , 2 e 3");
    EXPECT_EQ(f[1].legenda, "4");
    EXPECT_EQ(texto(f[1], "legenda"), "4");

    // Ticket numbering continues across sheets: five tickets caption the second sheet "4 e 5", not
    // "1 e 2".
    const struct {
        std::vector<std::string> linhas;
        std::vector<std::string> legendas;
    } casos[] = {
        {{k6a}, {"1"}},
        {{k6a, k6b}, {"1 e 2"}},
        {{k6a, k6b, k6c}, {"1 , 2 e 3"}},
        {{k6a, k6b, k6c, k6a, k6b}, {"1 , 2 e 3", "4 e 5"}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> legendas;
        for (const auto& folha : folhas("RelMegaModelo2018", c.linhas))
            legendas.push_back(folha.legenda);
        EXPECT_EQ(legendas, c.legendas);
    }
}

TEST(Volante, Mega2018CellGeometry) {
    // Each ticket goes to its own panel: 01 and 60 to panel 1, 11 to panel 2, 59 to panel 3.
    // Pre-printed cells are left out, so only marks for ticked numbers are compared against the
    // model's fixed coordinates.
    const auto f = folhas("RelMegaModelo2018", {" 01 60", " 11", " 59"});
    ASSERT_EQ(f.size(), 1u);
    std::map<std::string, TMarca> marcas;
    for (const auto& c : f[0].celulas)
        if (!c.preImpressa) marcas[c.campo + ":" + c.valor] = c.marca;
    EXPECT_EQ(marcas.at("1:01"), (TMarca{11.113, 20.600, 4.233, 2.381, FormaMarca::Elipse}));
    EXPECT_EQ(marcas.at("1:60"), (TMarca{68.792, 37.000, 4.233, 2.381, FormaMarca::Elipse}));
    EXPECT_EQ(marcas.at("2:11"), (TMarca{11.113, 49.212, 4.233, 2.381, FormaMarca::Elipse}));
    EXPECT_EQ(marcas.at("3:59"), (TMarca{62.177, 87.048, 4.233, 2.381, FormaMarca::Elipse}));
}

TEST(Volante, QuantityIsDecidedByTheFirstTicket) {
    // The quantity comes from the first ticket only: k6a followed by seven-number tickets still
    // gives "6". The same trailing blank that empties the quantity on the Mega model still gives
    // "15" on Lotofácil, so the length rule differs per model.
    const struct {
        const char* relatorio;
        std::vector<std::string> linhas;
        std::string quantidade;
    } casos[] = {
        {"RelMegaModelo2018", {k6a, k7, k7, k7}, "6"},
        {"RelMegaModelo2018", {k7, k6a}, "7"},
        {"RelMegaModelo2018", {" 01 02 03 04 05 06 ", k6a}, ""}, // length not a multiple of 3
        {"RelLotofacilBL", {" 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 "}, "15"}, // truncated
        {"RelSuperSete2020", {"1   2   3   4   5   6   7  "}, "7"},
    };
    for (const auto& c : casos)
        for (const auto& folha : folhas(c.relatorio, c.linhas))
            EXPECT_EQ(valores(folha, "quantidade"), c.quantidade) << c.relatorio << ' ' << c.linhas[0];
}

TEST(Volante, PoolSharesAndTitle) {
    // Share counts tick digit cells. "25" ticks dezena 2 and unidade 5, "7" ticks only unidade,
    // and "10" ticks dezena 1 and unidade 0. " 100 " is trimmed and ticks only centena 1. Pool
    // mode also retitles every sheet with the share count; without it the title is the game name
    // in capitals and no digit is ticked.
    const struct {
        bool bolao;
        std::string cotas;
        std::string dezena, unidade, centena, titulo;
    } casos[] = {
        {true, "7", "", "7", "", "Bolão Mega Sena (7 Cotas)"},
        {true, "25", "2", "5", "", "Bolão Mega Sena (25 Cotas)"},
        {true, " 100 ", "", "", "1", "Bolão Mega Sena (100 Cotas)"},
        {true, "10", "1", "0", "", "Bolão Mega Sena (10 Cotas)"},
        {false, "25", "", "", "", "MEGA SENA"},
    };
    for (const auto& c : casos) {
        OpcoesImpressao op;
        op.bolao = c.bolao;
        op.cotas = c.cotas;
        const auto f = folhas("RelMegaModelo2018", {k6a, k6b, k6c, k6a}, op);
        for (const auto& folha : f) {
            EXPECT_EQ(valores(folha, "dezena"), c.dezena) << c.cotas;
            EXPECT_EQ(valores(folha, "unidade"), c.unidade) << c.cotas;
            EXPECT_EQ(valores(folha, "centena"), c.centena) << c.cotas;
            EXPECT_EQ(texto(folha, "titulo"), c.titulo);
        }
    }
    // Timemania has units 2..9 only: a share count of 1 has no cell.
    OpcoesImpressao op;
    op.bolao = true;
    op.cotas = "1";
    // Timemania fills only from an online line, so one is supplied; the test checks only the
    // missing unit cell.
    op.online = {" 01 02 03 04 05 06 07 08 09 10 TM01"};
    EXPECT_EQ(valores(folhas("RelTimemania", {" 01 02 03 04 05 06 07 08 09 10"}, op)[0], "unidade"), "");
}

TEST(Volante, TeimosinhaMirrorAndEconomy) {
    // Only teimosinha values that the model offers get a cell: on the Mega 2018 model "4" is
    // ticked, while "1" and "3" leave the field empty. Other models accept their own values such
    // as 12, 24 and 30.
    const struct {
        const char* relatorio;
        std::string teimosinha;
        std::string esperado;
    } casos[] = {
        {"RelMegaModelo2018", "1", ""}, {"RelMegaModelo2018", "4", "4"}, {"RelMegaModelo2018", "3", ""},
        {"RelLotomania", "12", "12"},   {"RelQuina", "24", "24"},        {"RelQuinaMinas5", "30", "30"},
    };
    for (const auto& c : casos) {
        OpcoesImpressao op;
        op.teimosinha = c.teimosinha;
        EXPECT_EQ(valores(folhas(c.relatorio, {k6a}, op)[0], "teimosinha"), c.esperado)
            << c.relatorio << ' ' << c.teimosinha;
    }
    OpcoesImpressao op;
    op.espelho = true;
    op.economica = true;
    // The mirror cell "espelho" gets value "1" only when the option is on; the defaults leave it
    // empty.
    EXPECT_EQ(valores(folhas("RelLotomania", {k6a})[0], "espelho"), "");
    EXPECT_EQ(valores(folhas("RelLotomania", {k6a}, op)[0], "espelho"), "1");
    const auto lotofacil = folhas("RelLotofacil2018", {k6a}, op);
    // With economy on, every panel-1 cell on the Lotofácil 2018 sheet comes back hatched.
    for (const auto& c : lotofacil[0].celulas)
        if (c.campo == "1") {
            EXPECT_TRUE(c.hachurada);
        }
    // Economy printing belongs to the Lotofácil models only.
    const auto mega = folhas("RelMegaModelo2018", {k6a}, op);
    for (const auto& c : mega[0].celulas)
        EXPECT_FALSE(c.hachurada);
}

TEST(Volante, TurnedAndHundredCells) {
    // Lotofácil 2018 is laid out turned. Scanning the model's own panel-1 cells finds the
    // extremes: 01 must sit at the largest X and smallest Y, and 25 at the smallest X and largest
    // Y.
    const auto lf = folhas("RelLotofacil2018", {" 01 25"})[0];
    TMarca um{}, vinteCinco{};
    double xMin = 1e9, xMax = 0, yMin = 1e9, yMax = 0;
    for (const auto& c : modelo("RelLotofacil2018").celulas)
        if (c.campo == "1") {
            xMin = std::min(xMin, c.marca.esquerda);
            xMax = std::max(xMax, c.marca.esquerda);
            yMin = std::min(yMin, c.marca.topo);
            yMax = std::max(yMax, c.marca.topo);
        }
    for (const auto& c : lf.celulas) {
        if (c.campo == "1" && c.valor == "01") um = c.marca;
        if (c.campo == "1" && c.valor == "25") vinteCinco = c.marca;
    }
    EXPECT_EQ(um.esquerda, xMax);
    EXPECT_EQ(um.topo, yMin);
    EXPECT_EQ(vinteCinco.esquerda, xMin);
    EXPECT_EQ(vinteCinco.topo, yMax);

    // Lotomania accepts both 99 and 00 as panel values, kept in ticket order; the mark checked
    // here is a rectangle, not the ellipse used by the Mega 2018 model.
    const auto lm = folhas("RelLotomania", {" 99 00"})[0];
    ASSERT_EQ(valores(lm, "1"), "99 00");
    EXPECT_EQ(lm.celulas[1].marca, (TMarca{67.998, 61.119, 3.704, 2.117, FormaMarca::Retangulo}));
}

TEST(Volante, LotomaniaTicketTextInTwoPieces) {
    // Fifty three-character numbers make a 150-character line. The ticket text is split into
    // characters 0 to 74 and a second piece starting at 76, so character 75 is dropped. The second
    // ticket's piece is empty rather than absent.
    std::string linha;
    for (int n = 1; n <= 50; ++n)
        linha += " " + std::string(n < 10 ? "0" : "") + std::to_string(n);
    const auto f = folhas("RelLotomania", {linha})[0];
    EXPECT_EQ(texto(f, "bilhete-1-a"), linha.substr(0, 75));
    EXPECT_EQ(texto(f, "bilhete-1-b"), linha.substr(76, 75));
    EXPECT_EQ(texto(f, "bilhete-2-a"), "");
}

TEST(Volante, DiaDeSorteMonths) {
    const std::string t = " 01 02 03 04 05 06 07";
    OpcoesImpressao op;
    op.meses = {3, 7};
    // Six tickets on three-panel sheets give two sheets. Months 3 and 7 are handed out in turn,
    // panel after panel, carrying across sheets: 3, 7, 3, 7, 3, 7.
    const auto f = folhas("RelDiaDeSorte", {t, t, t, t, t, t}, op);
    ASSERT_EQ(f.size(), 2u);
    std::vector<std::string> meses;
    for (const auto& folha : f)
        for (int k = 1; k <= 3; ++k)
            meses.push_back(valores(folha, "mes-" + std::to_string(k)));
    EXPECT_EQ(meses, (std::vector<std::string>{"3", "7", "3", "7", "3", "7"}));

    // An empty panel gets no month and leaves the cursor where it was.
    const auto g = folhas("RelDiaDeSorte", {t, "", t, t}, op);
    ASSERT_EQ(g.size(), 2u);
    // Here the second ticket is empty: panel 2 gets no month, panel 3 takes 7, and the next sheet
    // starts again at 3.
    EXPECT_EQ(valores(g[0], "mes-1") + "|" + valores(g[0], "mes-2") + "|" + valores(g[0], "mes-3"), "3||7");
    EXPECT_EQ(valores(g[1], "mes-1") + "|" + valores(g[1], "mes-2"), "3|");

    // Random: always one of the ticked months.
    op.meses = {12};
    op.mesesSequencial = false;
    // A fixed seed makes the run repeatable, and with only month 12 ticked every draw must be 12.
    // op.aleatorio holds the address of this local, so the local must outlive the calls.
    AleatorioPadrao semente(7);
    op.aleatorio = &semente;
    for (const auto& folha : folhas("RelDiaDeSorte", {t, t, t, t}, op))
        EXPECT_EQ(valores(folha, "mes-1"), "12");
}

TEST(Volante, MaisMilionariaCloverLinesTimesTickets) {
    OpcoesImpressao op;
    // Each clover line is paired with all five number tickets, four tickets per sheet, giving four
    // sheets. The caption reads "clover line -> tickets", and panel k takes its clover line in
    // field "trevo-k".
    op.segundaLista = {" 01 06", " 02 03 04"};
    const std::vector<std::string> linhas{k6a, k6b, k6c, k7, " 08 09 10 11 12 13"};
    const auto f = folhas("RelMaisMilionaria2022", linhas, op);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].legenda, "1 -> 1 , 2 , 3 e 4");
    EXPECT_EQ(f[1].legenda, "1 -> 5");
    EXPECT_EQ(f[2].legenda, "2 -> 1 , 2 , 3 e 4");
    EXPECT_EQ(f[3].legenda, "2 -> 5");
    EXPECT_EQ(valores(f[1], "1"), "08 09 10 11 12 13");
    EXPECT_EQ(valores(f[1], "trevo-1"), "01 06");
    EXPECT_EQ(valores(f[1], "trevo-2"), ""); // empty panel: no clovers
    EXPECT_EQ(valores(f[2], "trevo-4"), "02 03 04");
    // Quantities come from the first ticket and the first clover line.
    EXPECT_EQ(valores(f[3], "quantidade"), "6");
    // "quantidade-trevos" comes from " 01 06", the first clover line, which holds two clovers.
    EXPECT_EQ(valores(f[3], "quantidade-trevos"), "2");
    // Without clover lines there is no slip.
    EXPECT_TRUE(folhas("RelMaisMilionaria2022", linhas).empty());
}

TEST(Volante, EuromillionsStarLinesTimesNumberLines) {
    OpcoesImpressao op;
    op.segundaLista = {" 01 02", " 03 09", " 05 06"};
    const auto f = folhas("RelEuromillions", {" 01 02 03 04 05", " 46 47 48 49 50"}, op);
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(valores(f[3], "1"), "46 47 48 49 50");
    EXPECT_EQ(valores(f[3], "estrela"), "03 09");
    EXPECT_EQ(texto(f[3], "estrelas"), " 03 09");
    EXPECT_EQ(texto(f[3], "numeros"), " 46 47 48 49 50");
    EXPECT_EQ(f[0].texto("legenda"), nullptr);
}

TEST(Volante, TimemaniaNumbersAndTeamFromTheOnlineList) {
    const std::string t = " 01 02 03 04 05 06 07 08 09 80";
    OpcoesImpressao op;
    op.online = {t + " TM05", t};
    const auto f = folhas("RelTimemania", {t, t, t}, op);
    ASSERT_EQ(f.size(), 3u); // the closure decides the slips
    EXPECT_EQ(valores(f[0], "time"), "05");
    EXPECT_EQ(valores(f[0], "1"), "01 02 03 04 05 06 07 08 09 80");
    EXPECT_EQ(valores(f[1], "time"), "");
    EXPECT_EQ(valores(f[1], "1"), "01 02 03 04 05 06 07 08 09 80"); // the last number counts without a team
    EXPECT_EQ(valores(f[2], "1"), "");                              // no online line
    EXPECT_EQ(texto(f[2], "bilhete-1"), t);
    EXPECT_EQ(f[2].legenda, "3");
}

TEST(Volante, SideGameTickets) {
    // Super Sete columns are four characters wide, and each digit in a column becomes a value of
    // "coluna-k": "135 " gives 1 3 5.
    const auto ss = folhas("RelSuperSete2020", {"135 0   9   2   2   4   78 "})[0];
    EXPECT_EQ(valores(ss, "coluna-1"), "1 3 5");
    EXPECT_EQ(valores(ss, "coluna-2"), "0");
    EXPECT_EQ(valores(ss, "coluna-7"), "7 8");

    OpcoesImpressao op;
    op.valorAposta = "R$ 1,00";
    // Lotogol tokens fill placar-01 to placar-10 in order, keeping "+" as a value; valorAposta is
    // copied into the "valor" field.
    const auto lg = folhas("RelLotogol", {"1 0 + 3 2 2 0 0 1 1"}, op)[0];
    EXPECT_EQ(valores(lg, "placar-01"), "1");
    EXPECT_EQ(valores(lg, "placar-03"), "+");
    EXPECT_EQ(valores(lg, "placar-10"), "1");
    EXPECT_EQ(valores(lg, "valor"), "R$ 1,00");

    // Loteca reads four-character groups per match, and an X in position 1, 2 or 3 ticks that
    // result. "X   " gives 1, "XX  " gives 1 2 duplo, and "XXX " gives 1 2 3 triplo. Match 06 lies
    // beyond the line and stays empty.
    std::string loteca = "X   ";
    loteca += " X  XX  X X XXX ";
    const auto lt = folhas("RelLoteca", {loteca})[0];
    EXPECT_EQ(valores(lt, "jogo-01"), "1");
    EXPECT_EQ(valores(lt, "jogo-02"), "2");
    EXPECT_EQ(valores(lt, "jogo-03"), "1 2 duplo");
    EXPECT_EQ(valores(lt, "jogo-04"), "1 3 duplo");
    EXPECT_EQ(valores(lt, "jogo-05"), "1 2 3 triplo");
    EXPECT_EQ(valores(lt, "jogo-06"), "");
    EXPECT_EQ(lt.legenda, "1");
}

TEST(Volante, OfficialModeSuppressesPrePrintedElements) {
    const struct {
        const char* relatorio;
        ModoImpressao modo;
        bool marcas, titulo, identificacao, bilhetes;
    } casos[] = {
        {"RelMegaModelo2018", ModoImpressao::Papel, true, true, true, false},
        {"RelMegaModelo2018", ModoImpressao::Oficial, false, false, true, false},
        {"RelMegaModelo2018", ModoImpressao::A6Folha, true, true, true, false},
        {"RelMegasena", ModoImpressao::Oficial, false, false, true, false},
        {"RelMegasena", ModoImpressao::Papel, true, true, true, true},
        {"RelQuina", ModoImpressao::Oficial, true, false, false, false},
        {"RelLoteca", ModoImpressao::Oficial, false, true, false, false},
    };
    for (const auto& c : casos) {
        OpcoesImpressao op;
        op.modo = c.modo;
        op.identificacao = "Grupo";
        const auto f = folhas(c.relatorio, {k6a, k6b}, op)[0];
        const bool marcas =
            std::any_of(f.celulas.begin(), f.celulas.end(), [](auto& x) { return x.preImpressa; });
        EXPECT_EQ(marcas, c.marcas) << c.relatorio;
        EXPECT_EQ(f.texto("titulo") != nullptr, c.titulo) << c.relatorio;
        EXPECT_EQ(f.texto("identificacao") != nullptr, c.identificacao) << c.relatorio;
        EXPECT_EQ(f.texto("bilhete-1") != nullptr, c.bilhetes) << c.relatorio;
    }
}

TEST(Volante, PageLayoutPerMode) {
    const TVolante& mega = modelo("RelMegaModelo2018");
    // Plain paper: two columns from the design margins, one slip under the other while it fits.
    const Diagramacao papel = diagramacao(mega, ModoImpressao::Papel, 64, 0);
    EXPECT_TRUE(papel.contorno);
    const auto p = distribui(papel, 5);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].pagina, 0);
    EXPECT_DOUBLE_EQ(p[0].x, 7);
    EXPECT_DOUBLE_EQ(p[0].y, 40);
    EXPECT_DOUBLE_EQ(p[1].x, 7 + (210 - 17 - 0.1) / 2 + 0.1); // 40 + 2 x 141.287 does not fit above 295
    EXPECT_DOUBLE_EQ(p[1].y, 40);
    EXPECT_EQ(p[2].pagina, 1);

    // The official slip prints one per page at x 0, at the player's margin of 60.5, with no
    // outline.
    const Diagramacao oficial = diagramacao(mega, ModoImpressao::Oficial, 60.5, 0);
    EXPECT_FALSE(oficial.contorno);
    const auto o = distribui(oficial, 3);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(o[s].pagina, s);
        EXPECT_DOUBLE_EQ(o[s].x, 0);
        EXPECT_DOUBLE_EQ(o[s].y, 60.5);
    }

    // A6 on A4 fixes the top at 20 and the slip height at 142, ignoring the 64 passed.
    const Diagramacao a6 = diagramacao(mega, ModoImpressao::A6NoA4, 64, 0);
    EXPECT_DOUBLE_EQ(a6.topo, 20);
    EXPECT_DOUBLE_EQ(a6.alturaVolante, 142);
    EXPECT_FALSE(a6.contorno);

    // 185.2 mm pagination: a tall slip and no second one on the page, even with a small top margin.
    const Diagramacao lotogol = diagramacao(modelo("RelLotogol"), ModoImpressao::Oficial, 10, 3);
    EXPECT_DOUBLE_EQ(lotogol.alturaVolante, 185.2);
    const auto l = distribui(lotogol, 2);
    EXPECT_EQ(l[1].pagina, 1);

    // Landscape designs turn to portrait on the official slip; Euromillions ignores the modes.
    const Diagramacao tm = diagramacao(modelo("RelTimemania"), ModoImpressao::Papel, 64, 0);
    EXPECT_TRUE(tm.paisagem);
    EXPECT_EQ(tm.colunas, 3);
    EXPECT_FALSE(diagramacao(modelo("RelTimemania"), ModoImpressao::Oficial, 64, 0).paisagem);
    const Diagramacao em = diagramacao(modelo("RelEuromillions"), ModoImpressao::Oficial, 64, 0);
    EXPECT_EQ(em.colunas, 6);
    EXPECT_DOUBLE_EQ(em.topo, 14.5);
    EXPECT_EQ(distribui(em, 7)[6].pagina, 0); // a second row of six on the same page
    // Quina in A6 always prints one slip per page.
    EXPECT_EQ(modoEfetivo(modelo("RelQuina"), ModoImpressao::A6NoA4), ModoImpressao::A6Folha);
}

TEST(Volante, PrintTabChecksBeforeARun) {
    // confereImpressao returns a refusal, empty when the run may go ahead, and a separate warning.
    // The cases cover no lines, tickets of the wrong size, a model that refuses paper, and
    // Timemania, +Milionária and Euromillions without their second list. A 20-number Lotomania
    // ticket only warns.
    const std::string lotomania20 = " 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20";
    const std::string recusaTamanho = "Impressão não disponível para esta modalidade.";
    const struct {
        const char* relatorio;
        std::vector<std::string> linhas;
        ModoImpressao modo;
        bool online;
        std::string recusa;
        bool aviso;
    } casos[] = {
        {"RelMegaModelo2018",
         {},
         ModoImpressao::Papel,
         false,
         "Não há combinações disponíveis para a impressão.",
         false},
        {"RelMegaModelo2018", {k6a}, ModoImpressao::Papel, false, "", false},
        {"RelMegaModelo2018", {" 01 02 03 04 05"}, ModoImpressao::Papel, false, recusaTamanho, false},
        {"RelLotofacilBL",
         {" 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19"},
         ModoImpressao::Papel,
         false,
         recusaTamanho,
         false},
        {"RelLotomania", {lotomania20}, ModoImpressao::Papel, false, "", true}, // warns and prints
        {"RelQuinaMinas5",
         {" 01 02 03 04 05"},
         ModoImpressao::Papel,
         false,
         "As máquinas da Intralot não aceitam impressão em A4, marque a opção para imprimir no volante "
         "oficial e "
         "use-o.",
         false},
        {"RelQuinaMinas5", {" 01 02 03 04 05"}, ModoImpressao::Oficial, false, "", false},
        {"RelTimemania",
         {" 01 02 03 04 05 06 07 08 09 10"},
         ModoImpressao::Papel,
         false,
         "Selecione os times ou o time e aperte o botão Gerar online para poder imprimir.",
         false},
        {"RelTimemania", {" 01 02 03 04 05 06 07 08 09 10"}, ModoImpressao::Papel, true, "", false},
        {"RelMaisMilionaria2022",
         {k6a},
         ModoImpressao::Papel,
         false,
         "Não há combinações de trevos para a impressão.",
         false},
        {"RelEuromillions",
         {" 01 02 03 04 05"},
         ModoImpressao::Papel,
         false,
         "Não há combinações de estrelas para a impressão.",
         false},
    };
    for (const auto& c : casos) {
        OpcoesImpressao op;
        op.modo = c.modo;
        // The online line is supplied only where the case asks for it, and it matches the single
        // Timemania ticket.
        if (c.online) op.online = {" 01 02 03 04 05 06 07 08 09 10 TM01"};
        const auto r = confereImpressao(modelo(c.relatorio), c.linhas, op);
        EXPECT_EQ(r.recusa, c.recusa) << c.relatorio;
        EXPECT_EQ(!r.aviso.empty(), c.aviso) << c.relatorio;
    }
}

TEST(Volante, DiaDeSorteWithoutMonthsTakesAllInSequence) {
    // With no months ticked, completaMeses sets all 12, switches to sequential and returns a
    // notice. When months are already present it returns empty, and models without months are left
    // untouched.
    OpcoesImpressao op;
    op.mesesSequencial = false;
    EXPECT_FALSE(completaMeses(modelo("RelDiaDeSorte"), op).empty());
    EXPECT_EQ(op.meses.size(), 12u);
    EXPECT_TRUE(op.mesesSequencial);
    EXPECT_TRUE(completaMeses(modelo("RelDiaDeSorte"), op).empty()); // already has months
    OpcoesImpressao outro;
    EXPECT_TRUE(completaMeses(modelo("RelMegaModelo2018"), outro).empty());
    EXPECT_TRUE(outro.meses.empty());
}

TEST(Volante, MarginFieldsInMillimetres) {
    const struct {
        const char* texto;
        std::optional<double> esperado;
    } casos[] = {{"64", 64.0},       {"60,5", 60.5},        {" 60.5 ", 60.5},        {"-3,25", -3.25},
                 {"", std::nullopt}, {"abc", std::nullopt}, {"6,5mm", std::nullopt}, {"1,2,3", std::nullopt},
                 // Not a number of millimetres at all: a blank page or a saved "nan" would follow.
                 {"nan", std::nullopt}, {"NaN", std::nullopt}, {"-nan", std::nullopt}, {"inf", std::nullopt},
                 {"-infinity", std::nullopt}, {"1e999", std::nullopt}};
    // leMilimetros accepts a comma or a dot as decimal mark, trims blanks and allows negatives. It
    // rejects empty text, units, several commas and any non-finite value.
    for (const auto& c : casos)
        EXPECT_EQ(leMilimetros(c.texto), c.esperado) << c.texto;
}

TEST(Volante, PlainPaperKeepsEverySlipOnTheSheet) {
    // Landscape Lotomania: 39 + 186.8 mm would run 16 mm off a 210 mm sheet.
    for (const TVolante& v : volantes())
        for (ModoImpressao modo : {ModoImpressao::Papel, ModoImpressao::A6NoA4}) {
            // Every model, on plain paper and A6 on A4, must keep all twelve placed slips above
            // the page bottom, measured with the smaller of the model height and the layout slip
            // height.
            const Diagramacao d = diagramacao(v, modo, 64, 0);
            for (const PosicaoVolante& p : distribui(d, 12))
                EXPECT_LE(p.y + std::min(v.altura, d.alturaVolante), d.alturaPagina + 1e-9)
                    << v.relatorio << ' ' << static_cast<int>(modo);
        }
    const Diagramacao lotomania = diagramacao(modelo("RelLotomania"), ModoImpressao::Papel, 64, 0);
    // Landscape Lotomania is pushed up so the slip ends 2 mm before the 210 mm page edge.
    EXPECT_NEAR(lotomania.topo, 210 - 2 - 186.796, 1e-9);
    // The official slip keeps the player's margin even where the slip runs past the page.
    EXPECT_DOUBLE_EQ(diagramacao(modelo("RelLotomania"), ModoImpressao::Oficial, 64, 0).topo, 64);
    // Models that fit keep their design margin.
    EXPECT_DOUBLE_EQ(diagramacao(modelo("RelTimemania"), ModoImpressao::Papel, 64, 0).topo, 17);
}

TEST(Volante, A6HintCountsTheSlipsThatReallyFit) {
    const struct {
        const char* relatorio;
        int porPagina;
    } casos[] = {{"RelMegaModelo2018", 2}, {"RelLotomania", 1}, {"RelMaisMilionaria2022", 3}, {"RelQuina", 1}};
    for (const auto& c : casos) {
        // In A6 on A4 these models fit 2, 1, 3 and 1 slips per page. The hint must never promise
        // four, and where more than one fits it must name the real count, such as "2 volantes por
        // página".
        EXPECT_EQ(volantesPorPagina(modelo(c.relatorio), ModoImpressao::A6NoA4), c.porPagina) << c.relatorio;
        const std::string dica = dicaModoA6(modelo(c.relatorio));
        EXPECT_EQ(dica.find("quatro"), std::string::npos) << dica;
        if (c.porPagina > 1) {
            EXPECT_NE(dica.find(std::to_string(c.porPagina) + " volantes por página"), std::string::npos) << dica;
        }
    }
}

TEST(Volante, TimemaniaRefusesAnOnlineListOfAnotherClosure) {
    // The online list must match the closure's tickets in order and count. A line without a team
    // still matches, while swapped lines or one line short give the same refusal.
    const std::string a = " 01 02 03 04 05 06 07 08 09 80";
    const std::string b = " 11 12 13 14 15 16 17 18 19 20";
    const std::string recusa =
        "A lista online não confere com o fechamento. Aperte o botão Gerar online de novo para poder imprimir.";
    const struct {
        std::vector<std::string> online;
        bool imprime;
    } casos[] = {
        {{a + " TM05", b + " TM12"}, true},
        {{a + " TM05", b}, true},          // a line without a team still is its ticket
        {{b + " TM05", a + " TM12"}, false}, // the list of another closure
        {{a + " TM05"}, false},            // one ticket short
    };
    for (const auto& c : casos) {
        OpcoesImpressao op;
        op.online = c.online;
        const auto r = confereImpressao(modelo("RelTimemania"), std::vector<std::string>{a, b}, op);
        EXPECT_EQ(r.recusa, c.imprime ? "" : recusa) << c.online.front();
    }
    // Even unchecked, a line of another ticket marks no number above this ticket's text.
    OpcoesImpressao op;
    op.online = {b + " TM05"};
    const auto f = folhas("RelTimemania", {a}, op);
    // The mismatched line b ticks no number on ticket a, while a's own text still prints.
    EXPECT_EQ(valores(f[0], "1"), "");
    EXPECT_EQ(texto(f[0], "bilhete-1"), a);
}

TEST(Volante, LeftAlignmentMarksAndOptionBoxes) {
    const struct {
        const char* relatorio;
        double x;
        std::size_t esquerda;
    } casos[] = {{"RelLotomania", 0.265, 26}, {"RelLotomaniaPascoa", 0.265, 13}, {"RelMegasena", 0.529, 21},
                 {"RelMegaModelo2018", 0.529, 28}};
    for (const auto& c : casos) {
        const TVolante& v = modelo(c.relatorio);
        // Counts the alignment marks at exactly the given left X per model, and checks that every
        // mark ends within the slip height.
        const auto n = std::ranges::count_if(v.marcas, [&](const TMarca& m) { return m.esquerda == c.x; });
        EXPECT_EQ(static_cast<std::size_t>(n), c.esquerda) << c.relatorio;
        for (const TMarca& m : v.marcas)
            EXPECT_LE(m.topo + m.altura, v.altura) << c.relatorio;
    }
    // LotofácilBL outlines its option boxes on paper and leaves them to the official slip.
    const auto caixas = [](ModoImpressao modo) {
        OpcoesImpressao op;
        op.modo = modo;
        const auto f = folhas("RelLotofacilBL", {" 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"}, op)[0];
        std::vector<TMarca> r;
        for (const auto& c : f.celulas)
            if (c.contorno) r.push_back(c.marca);
        return r;
    };
    const auto papel = caixas(ModoImpressao::Papel);
    ASSERT_EQ(papel.size(), 3u);
    // Each box holds its cells: the quantity box around 15 … 18 at Y 75.900.
    EXPECT_LT(papel[0].topo, 75.900);
    EXPECT_GT(papel[0].topo + papel[0].altura, 75.900 + 2.381);
    EXPECT_TRUE(caixas(ModoImpressao::Oficial).empty());
    EXPECT_EQ(caixas(ModoImpressao::A6Folha).size(), 3u);
}
