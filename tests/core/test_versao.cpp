/*
 * Tests the update check: leVersao reads the lines fetched from the site and decides whether a
 * newer build exists, and mensagemErroVersao words the failure notice that names the site.
 */
#include "core/versao.h"

#include <gtest/gtest.h>

using namespace kembra;

TEST(Versao, ArquivoDoSite) {
    const auto nova = leVersao({"442", "6.1", "01/12/2026"});
    ASSERT_TRUE(nova);
    EXPECT_TRUE(nova->maisNova);
    EXPECT_EQ(nova->pergunta, "Versão 6.1 feita em 01/12/2026 disponível para o download, quer baixar e instalar agora?");

    // Blanks around the build number are trimmed, and the expectations put the comparison point at
    // 441: 442 is newer, while 441 and 440 are not.
    const auto mesma = leVersao({" 441 ", "6.0", "x"});
    ASSERT_TRUE(mesma);
    EXPECT_FALSE(mesma->maisNova);
    EXPECT_FALSE(leVersao({"440"})->maisNova);

    // A first line that is not a build number is a failed check, not "up to date".
    for (const auto& ruim : std::vector<std::vector<std::string>>{{}, {""}, {"<html>"}, {"441a"}, {"4 41"}})
        EXPECT_FALSE(leVersao(ruim)) << (ruim.empty() ? "(vazio)" : ruim[0]);
}

TEST(Versao, MensagemDeFalhaCitaOSite) {
    EXPECT_EQ(mensagemErroVersao("exemplo.com.br"),
              "Erro ao verificar a versão! O site exemplo.com.br não respondeu. O KEMBRA funciona sem essa "
              "verificação.");
}
