#include "core/concursos.h"
#include "jogos_teste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kembra;

namespace {

// Prize tiers 1 and 2 mix comma and dot decimals, so reading the contest back must accept both.
TConcurso exemplo() {
    TConcurso c;
    c.numero = "2700";
    c.dataApuracao = "14/03/2024";
    c.listaDezenas = "01 11 19 20 28 48";
    c.listaRateioPremio[0] = {"0", "0"};
    c.listaRateioPremio[1] = {"22", "62315,01"};
    c.listaRateioPremio[2] = {"1539", "1468.33"};
    return c;
}

} // namespace

TEST(Concursos, ArquivoDe18LinhasIdaEVolta) {
    const TConcurso c = exemplo();
    const auto linhas = linhasDoConcurso(c);
    ASSERT_EQ(linhas.size(), kLinhasConcurso);
    EXPECT_EQ(linhas[3], "01 11 19 20 28 48");
    EXPECT_EQ(linhas[8], "1539");
    EXPECT_EQ(linhas[9], "1468.33");
    EXPECT_EQ(linhas[17], "");
    EXPECT_EQ(concursoDasLinhas(linhas), c);
}

TEST(Concursos, ArquivoCurtoLeLinhasAusentesVazias) {
    // Only number and date: numbers, club and tiers come out empty; without line 2 the date is cleared.
    const ExibicaoConcurso e = exibeConcurso(jogo("MS"), "MS", concursoDasLinhas({"2700", "14/03/2024"}));
    ASSERT_TRUE(e.data);
    EXPECT_EQ(e.diaSemana, "Quinta-Feira");
    EXPECT_EQ(e.dezenas, "");
    for (const auto& f : e.faixas)
        EXPECT_EQ(f, (FaixaConcurso{"", ""}));
    // With no date line the weekday comes out as ".", the same text `diaDaSemana` gives for an
    // impossible date.
    const ExibicaoConcurso semData = exibeConcurso(jogo("MS"), "MS", concursoDasLinhas({"2700"}));
    EXPECT_FALSE(semData.data);
    EXPECT_EQ(semData.diaSemana, ".");
}

TEST(Concursos, ExibicaoPorModalidade) {
    struct Caso {
        const char* jogo;
        const char* codigo;
        std::string linha3;
        std::string linha4;
        std::string extra;
        std::string dezenas;
    };
    const std::vector<Caso> casos = {
        // "00" is 100 and sorts last; repeats dropped.
        {"LM", "LM", "", "00 05 03 99 05", "", "03 05 99 00"},
        // +Milionária as downloaded: six numbers in draw order, then the two trevos.
        {"MM", "MM", "", "07 39 40 29 10 34 04 03", "04 03", "07 10 29 34 39 40"},
        // As saved from the tab: only the numbers, no trevos.
        {"MM", "MM", "", "07 10 29 34 39 40", "", "07 10 29 34 39 40"},
        {"DDS", "DDS", "3", "01 02 03 04 05 06 07", "MARÇO", "01 02 03 04 05 06 07"},
        {"DDS", "DDS", "Novembro", "", "NOVEMBRO", ""},
        {"DDS", "DDS", "  marco ", "", "MARÇO", ""},
        {"DDS", "DDS", "13", "", "", ""},
        {"DDS", "DDS", "99999999999999999999999", "", "", ""},
        // The club as the list spells it; one off the list keeps the operator's text.
        {"TM", "TM", "  SÃO PAULO   /SP ", "", "São Paulo-SP", ""},
        {"TM", "TM", "CRICIUMA         /SC", "", "Criciúma-SC", ""},
        {"TM", "TM", "A B C/RN", "", "ABC-RN", ""},
        {"TM", "TM", "Criciúma-SC", "", "Criciúma-SC", ""},
        {"TM", "TM", "BANGU /RJ", "", "BANGU /RJ", ""},
        {"TM", "TM", "AMÉRICA/RJ", "", "AMERICA/RJ", ""},
        // Line 3 belongs to the club, month and trevos only.
        {"MS", "MS", "lixo", "", "", ""},
    };
    for (const auto& c : casos) {
        TConcurso t;
        t.nomeTimeCoracaoMesSorte = c.linha3;
        t.listaDezenas = c.linha4;
        const ExibicaoConcurso e = exibeConcurso(jogo(c.jogo), c.codigo, t);
        EXPECT_EQ(e.extra, c.extra) << c.jogo << " " << c.linha3;
        EXPECT_EQ(e.dezenas, c.dezenas) << c.jogo << " " << c.linha4;
    }
}

TEST(Concursos, ValoresLidosComPontoOuVirgula) {
    const ExibicaoConcurso e = exibeConcurso(jogo("MS"), "MS", exemplo());
    // Values are shown with a comma decimal whatever the file used: "1468.33" becomes "1468,33",
    // and "62315,01" is kept.
    EXPECT_EQ(e.faixas[1].valor, "62315,01");
    EXPECT_EQ(e.faixas[2].valor, "1468,33");
    EXPECT_EQ(e.faixas[2].ganhadores, "1539");
}

// Most Lotomania ranks pass 2^63: shown exact, never clamped.
TEST(Concursos, CsnAcimaDe64Bits) {
    EXPECT_EQ(textoCsn(csnDoSorteio(jogo("LM"), "12 13 18 20 29 34 37 38 41 50 52 58 60 70 72 74 76 89 90 99")),
              "497.565.381.079.031.156.777");
    // 81..99 plus "00" (100) is the last combination of 20 out of 100, so its rank equals C(100,
    // 20), the count of all such draws.
    EXPECT_EQ(textoCsn(csnDoSorteio(jogo("LM"), "81 82 83 84 85 86 87 88 89 90 91 92 93 94 95 96 97 98 99 00")),
              "535.983.370.403.809.682.970");
}

TEST(Concursos, CsnDoSorteio) {
    EXPECT_EQ(csnDoSorteio(jogo("MS"), "01 02 03 04 05 06"), 1);
    // 55..60 is the last 6-of-60 combination, so its rank is C(60, 6) = 50.063.860, and 01..06
    // ranks 1.
    EXPECT_EQ(csnDoSorteio(jogo("MS"), "55 56 57 58 59 60"), 50063860);
    EXPECT_EQ(textoCsn(csnDoSorteio(jogo("MS"), "55 56 57 58 59 60")), "50.063.860");
    EXPECT_EQ(textoCsn(csnDoSorteio(jogo("MS"), "")), "N/A");
    EXPECT_EQ(textoCsn(csnDoSorteio(jogo("OU"), "01 02 03 04 05")), "N/A");
}

TEST(Concursos, SalvarDosCampos) {
    CamposConcurso campos;
    campos.numero = " 1114 ";
    campos.data = "1/2/2025";
    campos.extra = " NOVEMBRO ";
    campos.dezenas = "01 02 03 04 05 06 07";
    campos.faixas[0] = {"3", "1234,56"};
    campos.faixas[1] = {"40", "1.234,5"};
    // The number and the month are trimmed, "1/2/2025" is padded to "01/02/2025", and values are
    // stored with a dot decimal and no thousands dot.
    const auto dds = concursoDosCampos("DDS", campos);
    ASSERT_TRUE(dds);
    EXPECT_EQ(dds->numero, "1114");
    EXPECT_EQ(dds->dataApuracao, "01/02/2025");
    EXPECT_EQ(dds->nomeTimeCoracaoMesSorte, "NOVEMBRO");
    EXPECT_EQ(dds->listaRateioPremio[0].valor, "1234.56");
    EXPECT_EQ(dds->listaRateioPremio[1].valor, "1234.5");
    EXPECT_EQ(exibeConcurso(jogo("DDS"), "DDS", *dds).faixas[1].valor, "1234,5");
    // Other games (+Milionária included) keep line 3 empty.
    EXPECT_EQ(concursoDosCampos("MM", campos)->nomeTimeCoracaoMesSorte, "");
    // A downloaded +Milionária contest saved again keeps its trevos and reads back the same.
    campos.extra = " 04 03 ";
    campos.dezenas = "07 10 29 34 39 40";
    const auto mm = concursoDosCampos("MM", campos);
    ASSERT_TRUE(mm);
    const ExibicaoConcurso lido = exibeConcurso(jogo("MM"), "MM", concursoDasLinhas(linhasDoConcurso(*mm)));
    EXPECT_EQ(lido.dezenas, "07 10 29 34 39 40");
    EXPECT_EQ(lido.extra, "03 04");
    EXPECT_EQ(mm->nomeTimeCoracaoMesSorte, "03 04");
    // Rejected dates are: empty, 31 February, month 13, a two-digit year and non-digits. Each
    // makes `concursoDosCampos` return nothing.
    for (const char* ruim : {"", "31/02/2025", "12/13/2025", "1/1/25", "aa/bb/cccc"}) {
        campos.data = ruim;
        EXPECT_FALSE(concursoDosCampos("MS", campos)) << ruim;
    }
}

TEST(Concursos, DiasDaSemana) {
    const std::vector<std::pair<const char*, const char*>> casos = {
        {"11/03/1996", "Segunda-Feira"}, {"13/09/2025", "Sábado"},      {"14/09/2025", "Domingo"},
        {"29/02/2024", "Quinta-Feira"},  {"29/02/2023", "."},           {"31/12/1999", "Sexta-Feira"},
        {"01/01/2000", "Sábado"},        {"16/09/2025", "Terça-Feira"}, {"17/09/2025", "Quarta-Feira"},
    };
    // 29/02/2024 falls in a leap year and names a day, while 29/02/2023 does not exist and gives
    // ".".
    for (const auto& [data, dia] : casos)
        EXPECT_EQ(diaDaSemana(std::string_view(data)), dia) << data;
}

TEST(Concursos, RemoveAcentos) {
    EXPECT_EQ(removeacentos("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ"), "aaeouaoaeioucuAAEOUAOAEIOUCU");
    // Only the listed Portuguese accents are mapped; "ñ" and "€" pass through unchanged.
    EXPECT_EQ(removeacentos("GRÊMIO/RS ñ €"), "GREMIO/RS ñ €");
}

TEST(Concursos, TextosDeFora) {
    // NUL bytes are dropped and runs of spaces shrink to one, so text read from a fixed-width
    // field comes out clean.
    EXPECT_EQ(textoLimpo(std::string(17, '\0')), "");
    EXPECT_EQ(textoClube("CRICIUMA         /SC"), "CRICIUMA /SC");
    EXPECT_EQ(textoClube(std::string("A\0B  C", 6)), "AB C");
}

TEST(Concursos, NumerosEmPortugues) {
    const std::vector<std::pair<double, const char*>> valores = {
        {0.0, "0"}, {50.0, "50"}, {1595.2, "1595,2"}, {62315.01, "62315,01"}, {106812.93, "106812,93"}};
    for (const auto& [v, t] : valores) {
        // `textoValor` writes no thousands dot and only the decimals it needs, and `leValor` must
        // read each text back to the same double.
        EXPECT_EQ(textoValor(v), t);
        EXPECT_DOUBLE_EQ(*leValor(t), v);
    }
    // `leValor` takes an "R$" prefix, dots as thousands marks and either separator as the decimal.
    // It refuses text that is not a number and any result that is not finite, including an
    // overflow such as 1e999.
    EXPECT_DOUBLE_EQ(*leValor("R$1.714.650,23"), 1714650.23);
    EXPECT_DOUBLE_EQ(*leValor("1468.33"), 1468.33);
    EXPECT_FALSE(leValor("abc"));
    for (const char* naoFinito : {"nan", "R$ inf", "-infinity", "1e999"})
        EXPECT_FALSE(leValor(naoFinito)) << naoFinito;
    EXPECT_EQ(textoMoeda(1714650.23), "1.714.650,23");
    EXPECT_EQ(textoMoeda(9.78), "9,78");
    EXPECT_EQ(textoMoeda(0), "0,00");
}

TEST(Concursos, NomesDeArquivo) {
    EXPECT_EQ(nomeArquivoConcurso("MS", " 2700 "), "MS_2700.txt");
    EXPECT_EQ(nomeArquivoConcurso("", "12"), "_12.txt");
    EXPECT_EQ(nomeArquivoUltimo("DS1"), "DS1_Ultimo.txt");
    // `leUltimo` reads the leading integer up to the line break, and falls back to 1 when no
    // number starts the text.
    EXPECT_EQ(leUltimo("2913"), 2913);
    EXPECT_EQ(leUltimo("2913\r\nlixo"), 2913);
    EXPECT_EQ(leUltimo("abc"), 1);
}
