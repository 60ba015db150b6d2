/*
 * Checks the ticket helpers, where a ticket is a string of two-digit groups each led by a space.
 * The tests pin how hits are counted, how combinatorial counts are computed and narrowed to 32
 * bits, and how lines are padded, sorted, deduplicated and repaired. The sort and mask tests use
 * seeded mt19937 data, so any failure reproduces exactly. The last test pins calculavalor for each
 * game and the Brazilian number format of formataDecimal.
 */
#include "core/bilhete.h"
#include "core/custo.h"
#include "core/geracao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace kembra;

// The first two cases swap the same pair and expect the same count, so the result does not depend
// on which text is shorter. In " 10 20 00" against " 01 02 00" only the 00 group matches, giving
// 1. Empty text gives 0.
TEST(Contaacertos, EscaneiaOMenorTexto) {
    struct Caso {
        const char* a;
        const char* b;
        int acertos;
    };
    const Caso casos[] = {
        {" 01 02 03", " 01 03 04 09", 2},
        {" 01 03 04 09", " 01 02 03", 2},
        {" 01 02 03 04 05 06", " 01 02 03 04 05 06", 6},
        {" 10 20 00", " 01 02 00", 1},
        {" 11 12", " 21 22", 0},
        {"", " 01 02", 0},
    };
    for (const auto& c : casos) EXPECT_EQ(contaacertos(c.a, c.b), c.acertos) << c.a << " x " << c.b;
}

TEST(Combinatoria, FatorialECombinacao) {
    EXPECT_EQ(fatorial(0), 1.0L);
    EXPECT_EQ(fatorial(5), 120.0L);
    // fatorial returns long double, and 100! is far beyond any integer type, so it is checked
    // within a relative tolerance of about 1e-14.
    EXPECT_NEAR(static_cast<double>(fatorial(100)), 9.33262154439441e157, 1e144);
    EXPECT_EQ(combinacao(10, 6), 210.0);
    EXPECT_EQ(combinacao(60, 6), 50063860.0);
    // A k above n or below zero yields 0, not an error.
    EXPECT_EQ(combinacao(5, 7), 0.0);
    EXPECT_EQ(combinacao(5, -1), 0.0);
    EXPECT_NEAR(combinacao(50, 20), 4.71292e13, 1e9);
}

// inteiro32 returns the count as an int only when it fits: 2147483647 passes, one more throws
// ErroArquitetura32, and so does C(50,20) ≈ 4.7e13. The textoGeral15 cases show 15 significant
// digits with an exponent for 1e20 and plain digits for 210.
TEST(Combinatoria, Inteiro32PeloTextoDe15Digitos) {
    EXPECT_EQ(inteiro32(combinacao(60, 6)), 50063860);
    EXPECT_EQ(inteiro32(2147483647.0), 2147483647);
    EXPECT_THROW(inteiro32(2147483648.0), ErroArquitetura32);
    EXPECT_THROW(inteiro32(combinacao(50, 20)), ErroArquitetura32);
    EXPECT_THROW(inteiro32(1e20), ErroArquitetura32); // prints with an exponent
    EXPECT_EQ(textoGeral15(1e20), "1.00000000000000E+20");
    EXPECT_EQ(textoGeral15(210.0), "210");
}

// One character is zero-padded and "100" becomes "00", while "123" and empty text come back
// unchanged; the int overload agrees for 100 and 3.
TEST(Doisdigitos, TextoDeDoisDigitos) {
    const std::pair<const char*, const char*> casos[] = {
        {"7", "07"}, {"0", "00"}, {"100", "00"}, {"45", "45"}, {"123", "123"}, {"", ""}};
    for (const auto& [entrada, saida] : casos) EXPECT_EQ(doisdigitos(std::string_view(entrada)), saida);
    EXPECT_EQ(doisdigitos(100), "00");
    EXPECT_EQ(doisdigitos(3), "03");
}

// The first case shows the rule: numbers go ascending, the repeated 05 is dropped, and 00 sorts
// after every other number. Text that cannot be read comes back empty.
TEST(Ordenabilhete, FormaCanonica) {
    const std::pair<const char*, const char*> casos[] = {
        {" 05 00 05 01", " 01 05 00"},
        {"01 02", ""},            // no leading space: the pairs are misread
        {" 01 xx", ""},           // a pair that is not a number
        {" 45 23 07 01 00", " 01 07 23 45 00"},
        {" ", " "},
    };
    for (const auto& [entrada, saida] : casos) EXPECT_EQ(ordenabilhete(entrada), saida) << entrada;
}

// A one-line list is left as it is and reports 0. Six lines with three distinct values end sorted,
// with one copy of each, and report 3.
TEST(Classificacao, OrdenaERetiraDuplicados) {
    std::vector<std::string> um = {" 03 02 01"};
    EXPECT_EQ(classificafechamento(um), 0u);
    EXPECT_EQ(um, std::vector<std::string>{" 03 02 01"});

    std::vector<std::string> l = {" 04 05", " 01 02", " 04 05", " 01 02", " 01 03", " 01 02"};
    EXPECT_EQ(classificafechamento(l), 3u);
    EXPECT_EQ(l, (std::vector<std::string>{" 01 02", " 01 03", " 04 05"}));
}

// ordenalista takes inclusive bounds 0 to size-1 and must give the same order as std::sort, which
// is plain string order.
TEST(Classificacao, OrdenalistaIgualAOrdemDeTexto) {
    std::mt19937 g(7);
    std::vector<std::string> l;
    for (int i = 0; i < 5000; ++i) l.push_back(" " + doisdigitos(static_cast<int>(g() % 100 + 1)) + " " +
                                                  doisdigitos(static_cast<int>(g() % 100 + 1)));
    // Long runs of equal lines are where a careless quicksort goes quadratic or out of bounds.
    l.insert(l.end(), 3000, std::string(" 50 50"));
    auto esperado = l;
    std::sort(esperado.begin(), esperado.end());
    ordenalista(l, 0, static_cast<int>(l.size()) - 1);
    EXPECT_EQ(l, esperado);
}

// The cases show that any non-digit separates numbers and a lone 0 becomes 00. The result is
// sorted, repeats are dropped, and numbers beyond the marked count are cut off. A three-digit
// group ends the line. The result is nullopt when fewer than marcado numbers remain.
TEST(Correcao, LinhasEditadasAMao) {
    struct Caso {
        const char* linha;
        int marcado;
        std::optional<std::string> bilhete;
    };
    const Caso casos[] = {
        {"1,2;3", 3, " 01 02 03"},
        {"1 2 0", 3, " 01 02 00"},
        {"01 02 03 // comentário", 3, std::nullopt},
        {"01 002 03", 3, std::nullopt},  // the three-digit group ends the line: one number left
        {"01 02 03 004 05", 3, " 01 02 03"},
        {"   ", 3, std::nullopt},
        {"03-02-01-02", 3, " 01 02 03"}, // the repeat is dropped
        {"03-02-02", 3, std::nullopt},    // ... leaving too few
        {"1-2-3-45-123-9", 4, " 01 02 03 45"},
        {"1-2-3-45-123-9", 5, std::nullopt},
        {"a7b8c9", 3, " 07 08 09"},
    };
    for (const auto& c : casos) EXPECT_EQ(corrigelinha(c.linha, c.marcado), c.bilhete) << c.linha;
}

TEST(Mascara, MesmosAcertosQueOTexto) {
    std::mt19937 g(11);
    const auto bilhete = [&](int k) {
        Mascara m;
        while (m.conta() < k) m.marca(static_cast<int>(g() % 100 + 1));
        return textoDe(m);
    };
    // Each round checks three things on tickets of 1 to 20 numbers: mask hits equal text hits,
    // text survives the trip through mascaraDe, and textoDe output is already canonical.
    for (int i = 0; i < 3000; ++i) {
        const std::string a = bilhete(static_cast<int>(g() % 20 + 1));
        const std::string b = bilhete(static_cast<int>(g() % 20 + 1));
        ASSERT_EQ(acertos(mascaraDe(a), mascaraDe(b)), contaacertos(a, b)) << a << " x " << b;
        ASSERT_EQ(textoDe(mascaraDe(a)), a);
        ASSERT_EQ(ordenabilhete(a), a);
    }
}

// Worked costs: 10 lines × C(7,6)=7 × 5.00 = 350; Lotomania 4 × 3.00 = 12, doubled by the mirror
// to 24; MaisMilhoes 1 × 6.00 × 2 trevos = 12. An unknown game name costs 0.
TEST(Custo, PorJogoEFormatoBrasileiro) {
    struct Caso {
        const char* jogo;
        std::size_t linhas;
        int marcado;
        double preco;
        std::size_t trevos;
        bool espelho;
        double custo;
    };
    const Caso casos[] = {
        {"Megasena", 10, 7, 5.0, 0, false, 350.0},     // 10 * C(7,6) * 5
        {"Lotofacil", 2, 16, 3.0, 0, false, 96.0},     // 2 * 16 * 3
        {"Lotomania", 4, 50, 3.0, 0, true, 24.0},      // mirror doubles
        {"Timemania", 3, 10, 3.5, 0, false, 10.5},
        {"MaisMilhoes", 1, 6, 6.0, 2, false, 12.0},    // trevo lines multiply
        {"", 100, 6, 5.0, 0, false, 0.0},
    };
    for (const auto& c : casos) {
        DadosCusto d{c.jogo, c.linhas, c.marcado, c.preco, c.trevos, 2, c.espelho};
        EXPECT_DOUBLE_EQ(calculavalor(d), c.custo) << c.jogo;
    }
    // Dots group thousands and a comma marks decimals. Rounding 999.999 carries into a new
    // thousands group, and a negative keeps its sign.
    EXPECT_EQ(formataDecimal(1234567.5, 2), "1.234.567,50");
    EXPECT_EQ(formataDecimal(0, 2), "0,00");
    EXPECT_EQ(formataDecimal(999.999, 2), "1.000,00");
    EXPECT_EQ(formataDecimal(-12.5, 1), "-12,5");
}
