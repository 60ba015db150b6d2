// The operator's real answers for Loteca and Super Sete.
#include "platform/apilaterais.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kembra {
namespace {

// Checks how the operator's JSON answers for Loteca and Super Sete are converted, using recorded
// answers from the KEMBRA_TEST_DATA folder. A missing fixture is recorded by dados as a non-fatal
// failure and then yields QFile's empty read, so later asserts fail as well. The Loteca answer
// becomes result-file lines that are read back, each parser refuses the other game's answer and
// plain text, and the Super Sete digits and API paths are checked.
QByteArray dados(const char* nome) {
    QFile f(QStringLiteral(KEMBRA_TEST_DATA "/") + QLatin1StringView(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

TEST(ApiLaterais, RespostaDaLotecaViraArquivoDeResultado) {
    const auto r = resultadoLotecaDaApi(dados("caixa-api/loteca_1210.json"));
    ASSERT_TRUE(r.has_value());
    const auto l = linhasResultadoLoteca(*r);
    // Three header lines (contest, date, next estimate), then one line per match from l[3] to
    // l[16], fourteen in all.
    ASSERT_EQ(l.size(), 17u);
    EXPECT_EQ(l[0], "1210");
    EXPECT_EQ(l[1], "08/09/2025");
    EXPECT_EQ(l[2], "400000"); // valorEstimadoProximoConcurso
    EXPECT_EQ(l[3], "00X|TURQUIA|ESPANHA|");   // 0 x 6
    EXPECT_EQ(l[5], "X00|BAHIA|CONFIANCA|");   // 5 x 0
    EXPECT_EQ(l[10], "0X0|AMERICA|OPERARIO|"); // 1 x 1
    EXPECT_EQ(l[13], "X00|ALEMANHA|IRLANDA DO NORTE|");
    EXPECT_EQ(l[16], "X00|POLONIA|FINLANDIA|");
    // Read back as the window reads a stored result.
    const auto lido = leArquivoResultadoLoteca(l);
    EXPECT_EQ(lido.coluna, r->coluna);
}

TEST(ApiLaterais, RespostasQueNaoServemSaoRecusadas) {
    QString erro;
    EXPECT_FALSE(resultadoLotecaDaApi(dados("caixa-api/supersete_745.json"), &erro).has_value());
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(resultadoLotecaDaApi("<html>", &erro).has_value());
    EXPECT_FALSE(resultadoSuperSeteDaApi(dados("caixa-api/loteca_1210.json"), &erro).has_value());
    // Seven entries, but the last is not a number, so the whole answer is refused.
    EXPECT_FALSE(
        resultadoSuperSeteDaApi(R"({"numero":1,"listaDezenas":["1","2","3","4","5","6","x"]})").has_value());
}

TEST(ApiLaterais, SuperSeteEmOrdemDeColuna) {
    const auto r = resultadoSuperSeteDaApi(dados("caixa-api/supersete_745.json"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->concurso, 745);
    EXPECT_EQ(r->digitos, (std::vector<int>{3, 5, 1, 5, 2, 7, 4}));
    EXPECT_EQ(caminhoApiSuperSete(), "/portaldeloterias/api/supersete/");
    EXPECT_EQ(caminhoApiLoteca(1210), "/portaldeloterias/api/loteca/1210");
}

} // namespace
} // namespace kembra
