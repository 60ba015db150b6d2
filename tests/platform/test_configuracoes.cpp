/*
 * Tests the settings store: a table of every stored value with its written name, default and read
 * and write rules, typed getters that fall back to defaults on blank, malformed or out-of-range
 * text, and a save that writes values back as strings. Each fixture test gets a fresh INI file
 * inside a temporary folder that is also the work folder, so the one path-based default, the
 * matrix folder, can be checked. Tests reopen the store after salva() to prove a round trip, and
 * read the file directly through QSettings to see what another program would see. Free helpers for
 * price text, font size limits and data folder names are tested on their own.
 */
#include "../core/jogos_teste.h"
#include "platform/configuracoes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <set>

using namespace kembra;

namespace {

// Converts a UTF-8 view from the settings table to QString; passing the size means the view need
// not end in a null.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A store of its own in a temporary folder, which is also the work folder.
class ConfiguracoesTest : public ::testing::Test {
protected:
    // Unsetting KEMBRA_SITE_URL keeps an environment value from overriding the Site address that
    // enderecoBase reports, so every test starts from the file alone.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qunsetenv("KEMBRA_SITE_URL");
    }
    // Every store opened by abre and every raw write by gravaBruto use this one file, so a test
    // can write, reopen and read back the same data.
    QString arquivo() const { return dir.filePath(QStringLiteral("KEMBRA600.ini")); }
    // definePastaTrabalho runs right after construction so path defaults such as Kembra_Matrizes
    // resolve under the temporary folder; each call builds a new object that reads the file as it
    // stands now.
    std::unique_ptr<Configuracoes> abre() const {
        auto c = std::make_unique<Configuracoes>(arquivo());
        c->definePastaTrabalho(dir.path());
        return c;
    }
    // Writes raw values as another program (or a hand edit) would.
    void gravaBruto(std::initializer_list<std::pair<const char*, const char*>> valores) const {
        // The QSettings object writes the file when it is destroyed at the end of this method,
        // before any later abre reads it; values go in as plain strings.
        QSettings s(arquivo(), QSettings::IniFormat);
        for (const auto& [nome, valor] : valores)
            s.setValue(QLatin1StringView(nome), QLatin1StringView(valor));
    }
    // Removed together with the INI file when the fixture is destroyed, so no test sees another's
    // store.
    QTemporaryDir dir;
};

// The stored values, their written names and designed defaults, as the settings table gives them.
struct Esperado {
    Chave chave;
    // The exact spelling written into the INI file, which the first test compares with the row's
    // gravado.
    const char* gravado;
    // Null marks the one default that is a path under the work folder, so the test builds it at
    // run time instead of keeping a constant.
    const char* padrao;
    Leitura leitura;
    Gravacao gravacao;
};
// Rows must stay in the same order as valoresConfiguracao(), since the first test pairs them by
// index.
const Esperado kEsperados[] = {
    {Chave::pele, "pele", "Zest", Leitura::Criacao, Gravacao::Fechamento},
    {Chave::vlrms, "vlrms", "6,00", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::vlrds, "vlrds", "3,00", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::vlrlf, "vlrlf", "3,50", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::vlrlm, "vlrlm", "3,00", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::vlrtm, "vlrtm", "3,50", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::vlrqi5, "vlrqi5", "3,00", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::vlrdds, "vlrdds", "2,50", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::vlrmm, "vlrmm", "6,00", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::modalidade, "modalidade", "LM", Leitura::Criacao, Gravacao::Fechamento},
    {Chave::tamfonte, "tamfonte", "12", Leitura::Criacao, Gravacao::Fechamento},
    {Chave::apostar, "apostar", "60", Leitura::Criacao, Gravacao::Fechamento},
    {Chave::marcado, "marcado", "50", Leitura::Criacao, Gravacao::Fechamento},
    {Chave::fixo, "fixo", "0", Leitura::Criacao, Gravacao::Fechamento},
    {Chave::premios, "premios", "1", Leitura::Criacao, Gravacao::Fechamento},
    {Chave::garantia, "garantia", "17", Leitura::Criacao, Gravacao::Fechamento},
    {Chave::condicao, "condicao", "20", Leitura::Criacao, Gravacao::Fechamento},
    {Chave::outros, "outros", "100", Leitura::Criacao, Gravacao::Fechamento},
    {Chave::left, "left", "0", Leitura::Criacao, Gravacao::Fechamento},
    {Chave::top, "top", "0", Leitura::Criacao, Gravacao::Fechamento},
    {Chave::BordasExt, "BordasExt", "n", Leitura::Criacao, Gravacao::Fechamento},
    {Chave::pathmatrizes, "pathmatrizes", nullptr, Leitura::Criacao, Gravacao::Fechamento},
    {Chave::stayontop, "stayontop", "0", Leitura::Nunca, Gravacao::Fechamento},
    {Chave::Margem_Esquerda, "Margem_Esquerda", "64", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::Margem_Topo, "Margem_Topo", "0", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::Menor_Matriz, "Menor_Matriz", "n", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::Usar_Menor_Matriz, "Usar_Menor_Matriz", "n", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::proxy_name, "Proxy_Name", "localhost", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::proxy_port, "Proxy_Port", "8080", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::Site, "Site", "http://www.kembra.com.br", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::Proxy, "Proxy", "n", Leitura::Nunca, Gravacao::SalvarConfiguracoes},
    {Chave::Proxy_usu, "Proxy_usu", "n", Leitura::Nunca, Gravacao::SalvarConfiguracoes},
    {Chave::Termo3, "Termo3", "n", Leitura::Exibicao, Gravacao::Aceite},
    {Chave::Api_Resultados, "Api_Resultados", "https://servicebus2.caixa.gov.br", Leitura::Criacao,
     Gravacao::SalvarConfiguracoes},
    {Chave::Site_Legado, "Site_Legado", "http://www1.caixa.gov.br", Leitura::Criacao,
     Gravacao::SalvarConfiguracoes},
    {Chave::Tempo_Verificacao, "Tempo_Verificacao", "60", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::Pasta_Trabalho, "Pasta_Trabalho", "", Leitura::Criacao, Gravacao::SalvarConfiguracoes},
    {Chave::Atualizar_Resultados, "Atualizar_Resultados", "n", Leitura::Criacao, Gravacao::Fechamento},
};

} // namespace

TEST_F(ConfiguracoesTest, TabelaEPadroesDeCadaValor) {
    const auto tabela = valoresConfiguracao();
    // Equal sizes keep the indexed loop below from running past either array.
    ASSERT_EQ(tabela.size(), std::size(kEsperados));
    const auto c = abre();
    const auto padroes = c->padroes();
    ASSERT_EQ(padroes.size(), tabela.size());
    std::set<QString> nomes;
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        const Esperado& e = kEsperados[i];
        const ValorConfiguracao& v = tabela[i];
        SCOPED_TRACE(e.gravado);
        EXPECT_EQ(v.chave, e.chave);
        // Lookup by key must hand back the table's own row, not a copy, so addresses are compared.
        EXPECT_EQ(&valorConfiguracao(e.chave), &v);
        EXPECT_EQ(qs(v.gravado), QLatin1StringView(e.gravado));
        // The row's nome may differ from gravado only in letter case.
        EXPECT_EQ(qs(v.nome).compare(qs(v.gravado), Qt::CaseInsensitive), 0);
        EXPECT_EQ(valorConfiguracao(std::string_view(e.gravado)), &v); // any case finds the row
        EXPECT_EQ(v.leitura, e.leitura);
        EXPECT_EQ(v.gravacao, e.gravacao);
        // insert returns false on a repeat, so two rows whose names differ only by case fail here.
        EXPECT_TRUE(nomes.insert(qs(v.nome).toLower()).second);

        // For pathmatrizes the expected default is the work folder joined with Kembra_Matrizes,
        // for example <temp>/Kembra_Matrizes.
        const QString padrao = e.padrao ? QString::fromUtf8(e.padrao)
                                        : QDir(dir.path()).filePath(QStringLiteral("Kembra_Matrizes"));
        EXPECT_EQ(padroes[i].first, QLatin1StringView(e.gravado));
        EXPECT_EQ(padroes[i].second, padrao);
        // No file exists yet, so texto must return the default for every key.
        EXPECT_EQ(c->texto(e.chave), padrao); // empty store
    }
}

TEST_F(ConfiguracoesTest, LojaVaziaDaOsPadroesTipados) {
    const auto c = abre();
    EXPECT_EQ(c->pele(), QStringLiteral("Zest"));
    // The default modalidade text "LM" resolves to the game named Lotomania.
    EXPECT_EQ(c->modalidade().nome, "Lotomania");
    EXPECT_EQ(c->tamanhoFonte(), QStringLiteral("12"));
    const TCriterio k = c->criterio();
    EXPECT_EQ((std::array{k.apostar, k.marcado, k.fixo, k.premios, k.garantia, k.condicao}),
              (std::array{60, 50, 0, 1, 17, 20}));
    EXPECT_EQ(c->outros(), 100);
    EXPECT_EQ(c->esquerda(), 0);
    EXPECT_EQ(c->topo(), 0);
    EXPECT_FALSE(c->bordasEstendidas());
    EXPECT_EQ(c->pastaMatrizes(), QDir(dir.path()).filePath(QStringLiteral("Kembra_Matrizes")));
    EXPECT_EQ(c->margemTopo(), QStringLiteral("64"));
    EXPECT_EQ(c->margemEsquerda(), QStringLiteral("0"));
    EXPECT_FALSE(c->salvarMenorMatriz());
    EXPECT_FALSE(c->usarMenorMatriz());
    EXPECT_EQ(c->proxyServidor(), QStringLiteral("localhost"));
    EXPECT_EQ(c->proxyPorta(), QStringLiteral("8080"));
    EXPECT_EQ(c->site(), QStringLiteral("http://www.kembra.com.br"));
    EXPECT_FALSE(c->termoAceito());
    // The file is created only by salva(), not by opening or reading.
    EXPECT_FALSE(QFile::exists(arquivo())); // reading writes nothing
}

// Every game with a price reads it under the catalogue's value name, with the catalogue's default.
TEST_F(ConfiguracoesTest, PrecoPadraoDeCadaJogo) {
    const auto c = abre();
    int comPreco = 0;
    // Games with an empty price registry name read 0.0; the others must each have a settings row,
    // and there must be exactly eight of them.
    for (const TModalidade& m : modalidades()) {
        SCOPED_TRACE(std::string(m.nome));
        if (m.preco.registro.empty()) {
            EXPECT_EQ(c->preco(m), 0.0);
            continue;
        }
        ++comPreco;
        // registro must name a row of the settings table, looked up as text.
        ASSERT_NE(valorConfiguracao(m.preco.registro), nullptr);
        EXPECT_DOUBLE_EQ(c->preco(m), m.preco.padrao);
    }
    EXPECT_EQ(comPreco, 8);
}

// The operator's prices since July 2025 reach players who never saved a price; a saved price, even an old
// one, stays as the player left it.
TEST_F(ConfiguracoesTest, PrecosDeHojeSoOndeNadaFoiGravado) {
    {
        const auto c = abre();
        // With an empty file each price comes from its vlr row default, for example "6,00" for MS
        // read as 6.0.
        for (const auto& [codigo, hoje] : {std::pair{"MS", 6.00}, {"LF", 3.50}, {"QI", 3.00}, {"DS", 3.00},
                                           {"LM", 3.00}, {"TM", 3.50}, {"DDS", 2.50}, {"MM", 6.00}})
            EXPECT_DOUBLE_EQ(c->preco(jogo(codigo)), hoje) << codigo;
    }
    // Stored prices that differ from the defaults must win over them after reopening.
    gravaBruto({{"vlrms", "5,00"}, {"vlrqi5", "2,50"}});
    {
        const auto c = abre();
        EXPECT_DOUBLE_EQ(c->preco(jogo("MS")), 5.00);
        EXPECT_DOUBLE_EQ(c->preco(jogo("QI")), 2.50);
        // Only LF is changed here; MS and QI were read from the file and must survive the save
        // untouched.
        c->definePreco(jogo("LF"), 3.0);
        ASSERT_TRUE(c->salva());
    }
    const auto c = abre();
    EXPECT_DOUBLE_EQ(c->preco(jogo("MS")), 5.00);
    EXPECT_DOUBLE_EQ(c->preco(jogo("QI")), 2.50);
    EXPECT_DOUBLE_EQ(c->preco(jogo("LF")), 3.00);
    // DS was never set, so it still reads its default of 3.00 after the save.
    EXPECT_DOUBLE_EQ(c->preco(jogo("DS")), 3.00);
    const QSettings s(arquivo(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("vlrms")).toString(), QStringLiteral("5,00"));
    EXPECT_FALSE(s.contains(QStringLiteral("vlrds"))); // defaults are not written into the store
}

TEST_F(ConfiguracoesTest, ValoresEmBrancoMantemOsPadroes) {
    {
        QSettings s(arquivo(), QSettings::IniFormat);
        // Writes two spaces under every written name, so each value is present but blank.
        for (const auto& v : valoresConfiguracao())
            s.setValue(qs(v.gravado), QStringLiteral("  "));
    }
    const auto c = abre();
    // padroes pairs each written name with its default; the name is looked up back to its row and
    // read through texto, which must ignore the blank.
    for (const auto& [nome, padrao] : c->padroes()) {
        const ValorConfiguracao* v = valorConfiguracao(nome.toStdString());
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(c->texto(v->chave), padrao) << nome.toStdString();
    }
    EXPECT_EQ(c->modalidade().nome, "Lotomania");
    EXPECT_EQ(c->criterio().apostar, 60);
    EXPECT_DOUBLE_EQ(c->preco(jogo("MS")), 6.0);
    EXPECT_EQ(c->proxyServidor(), QStringLiteral("localhost"));
}

TEST_F(ConfiguracoesTest, IdaEVoltaGravadaComoTexto) {
    // The folder must exist, because pastaMatrizes replaces a path that is not an existing folder
    // with the default.
    const QString matrizes = dir.filePath(QStringLiteral("minhas matrizes"));
    ASSERT_TRUE(QDir().mkpath(matrizes));
    {
        const auto c = abre();
        c->definePele(QStringLiteral("Office2013"));
        c->definePreco(jogo("MS"), 6.0);
        c->definePreco(jogo("DS"), 2.75);
        c->definePreco(jogo("LF"), 3.5);
        c->definePreco(jogo("LM"), 3.25);
        c->definePreco(jogo("TM"), 4.0);
        c->definePreco(jogo("QI"), 3.0);
        c->definePreco(jogo("DDS"), 2.0);
        // 1234.5 checks that a large price is written without a thousands separator, as "1234,50"
        // in brutos below.
        c->definePreco(jogo("MM"), 1234.5);
        // jogo finds the game by the code L6J, while the store keeps its registry code JL6, as
        // brutos checks below.
        c->defineModalidade(jogo("L6J"));
        c->defineTamanhoFonte(QStringLiteral("14"));
        TCriterio k;
        k.apostar = 12, k.marcado = 6, k.fixo = 1, k.premios = 2, k.garantia = 4, k.condicao = 5;
        c->defineCriterio(k);
        c->defineOutros(37);
        c->definePosicao(15, 25);
        c->defineBordasEstendidas(true);
        c->definePastaMatrizes(matrizes);
        c->defineSempreVisivel(true);
        // Margins are kept as text, so "60,5" comes back unchanged instead of being parsed.
        c->defineMargens(QStringLiteral("60,5"), QStringLiteral("3"));
        c->defineOpcoesMatriz(true, false);
        c->defineProxy(QStringLiteral("proxy.empresa"), QStringLiteral("3128"));
        // Both flags are written as "s" under Proxy and Proxy_usu.
        c->defineUsoProxy(true, true);
        c->defineSite(QStringLiteral("http://espelho.exemplo.com"));
        c->defineTermoAceito();
        ASSERT_TRUE(c->salva());
    }
    const auto c = abre();
    EXPECT_EQ(c->pele(), QStringLiteral("Office2013"));
    EXPECT_DOUBLE_EQ(c->preco(jogo("MS")), 6.0);
    EXPECT_DOUBLE_EQ(c->preco(jogo("DS")), 2.75);
    EXPECT_DOUBLE_EQ(c->preco(jogo("MM")), 1234.5);
    EXPECT_EQ(c->modalidade().nome, "Loto6Japao");
    EXPECT_EQ(c->tamanhoFonte(), QStringLiteral("14"));
    const TCriterio k = c->criterio();
    EXPECT_EQ((std::array{k.apostar, k.marcado, k.fixo, k.premios, k.garantia, k.condicao}),
              (std::array{12, 6, 1, 2, 4, 5}));
    EXPECT_EQ(c->outros(), 37);
    EXPECT_EQ(c->esquerda(), 15);
    EXPECT_EQ(c->topo(), 25);
    EXPECT_TRUE(c->bordasEstendidas());
    EXPECT_EQ(c->pastaMatrizes(), matrizes);
    EXPECT_EQ(c->margemTopo(), QStringLiteral("60,5"));
    EXPECT_EQ(c->margemEsquerda(), QStringLiteral("3"));
    EXPECT_TRUE(c->salvarMenorMatriz());
    EXPECT_FALSE(c->usarMenorMatriz());
    EXPECT_EQ(c->proxyServidor(), QStringLiteral("proxy.empresa"));
    EXPECT_EQ(c->proxyPorta(), QStringLiteral("3128"));
    EXPECT_EQ(c->site(), QStringLiteral("http://espelho.exemplo.com"));
    EXPECT_TRUE(c->termoAceito());

    // What another reader of the store sees: strings under the written names.
    QSettings s(arquivo(), QSettings::IniFormat);
    // Flags are written as "s" or "n" except stayontop, written "1"; prices use a comma and two
    // decimals.
    const std::pair<const char*, const char*> brutos[] = {
        {"vlrms", "6,00"},
        {"vlrds", "2,75"},
        {"vlrmm", "1234,50"},
        {"modalidade", "JL6"},
        {"apostar", "12"},
        {"premios", "2"},
        {"left", "15"},
        {"BordasExt", "s"},
        {"stayontop", "1"},
        {"Margem_Esquerda", "60,5"},
        {"Margem_Topo", "3"},
        {"Menor_Matriz", "s"},
        {"Usar_Menor_Matriz", "n"},
        {"Proxy_Name", "proxy.empresa"},
        {"Proxy_Port", "3128"},
        {"Proxy", "s"},
        {"Proxy_usu", "s"},
        {"Termo3", "s"},
    };
    for (const auto& [nome, valor] : brutos) {
        const QVariant v = s.value(QLatin1StringView(nome));
        EXPECT_EQ(v.typeId(), QMetaType::QString) << nome;
        EXPECT_EQ(v.toString(), QLatin1StringView(valor)) << nome;
    }
    // Every key in the file, not only those listed above, must hold a string rather than a number
    // or list.
    for (const QString& nome : s.allKeys())
        EXPECT_EQ(s.value(nome).typeId(), QMetaType::QString) << nome.toStdString();
}

TEST_F(ConfiguracoesTest, ModalidadePeloCodigoDoRegistro) {
    // Registry codes map to game names; any other text, including the contest-file code L6J, falls
    // back to the default game.
    const std::pair<const char*, std::string_view> casos[] = {
        {"JL6", "Loto6Japao"},     {"JLM", "LotoMiniJapao"},
        {"L6C", "Lotto6Canada"},   {"L6M", "LottoMaxCanada"},
        {"LPI", "LottoPlusIrish"}, {"MG5", "Minas 5"},
        {"MM", "MaisMilhoes"},     {"OU", "Outros"},
        {"L6J", "Lotomania"}, // a contest-file code, not a registry one
        {"xyz", "Lotomania"},
    };
    for (const auto& [codigo, nome] : casos) {
        // Each pass overwrites the one value, so each case sees only its own code.
        gravaBruto({{"modalidade", codigo}});
        EXPECT_EQ(abre()->modalidade().nome, nome) << codigo;
    }
    // Every game comes back as it was stored.
    for (const TModalidade& m : modalidades()) {
        auto c = abre();
        c->defineModalidade(m);
        ASSERT_TRUE(c->salva());
        // The reopened store must return the same catalogue entry object, compared by address.
        EXPECT_EQ(&abre()->modalidade(), &m) << m.nome;
    }
}

TEST_F(ConfiguracoesTest, PastaDeMatrizesInexistenteVoltaAoPadrao) {
    const QString padrao = QDir(dir.path()).filePath(QStringLiteral("Kembra_Matrizes"));
    const QString existente = dir.filePath(QStringLiteral("outra"));
    ASSERT_TRUE(QDir().mkpath(existente));
    QFile arquivoComum(dir.filePath(QStringLiteral("arquivo.txt")));
    ASSERT_TRUE(arquivoComum.open(QIODevice::WriteOnly));
    arquivoComum.close();
    // Only an existing folder is kept; a missing path or a plain file gives the default under the
    // work folder.
    const std::pair<QString, QString> casos[] = {
        {existente, existente},
        {dir.filePath(QStringLiteral("apagada")), padrao},
        {arquivoComum.fileName(), padrao}, // a file is no folder
    };
    for (const auto& [guardada, esperada] : casos) {
        // gravaBruto takes const char*, so the path is passed as UTF-8 bytes.
        gravaBruto({{"pathmatrizes", guardada.toUtf8().constData()}});
        EXPECT_EQ(abre()->pastaMatrizes(), esperada) << guardada.toStdString();
    }
}

// Registry value names ignore case; an INI file written elsewhere may spell them otherwise.
TEST_F(ConfiguracoesTest, NomesSemDistincaoDeCaixaEUmaSoGrafia) {
    // Names written in spellings other than the table's must still be found, since lookup ignores
    // case.
    gravaBruto({{"proxy_name", "antigo.proxy"},
                {"PROXY_PORT", "1080"},
                {"site", "http://x.com"},
                {"TAMFONTE", "9"}});
    {
        const auto c = abre();
        EXPECT_EQ(c->proxyServidor(), QStringLiteral("antigo.proxy"));
        EXPECT_EQ(c->proxyPorta(), QStringLiteral("1080"));
        EXPECT_EQ(c->tamanhoFonte(), QStringLiteral("9"));
        // Changing only the proxy still rewrites the names below under the table's spelling.
        c->defineProxy(QStringLiteral("novo.proxy"), QStringLiteral("3128"));
        ASSERT_TRUE(c->salva());
    }
    QSettings s(arquivo(), QSettings::IniFormat);
    const QStringList chaves = s.childKeys();
    // After the save, each value has one entry under its table spelling; the other spellings of
    // the same name are gone from the file.
    EXPECT_TRUE(chaves.contains(QStringLiteral("Proxy_Name")));
    EXPECT_FALSE(chaves.contains(QStringLiteral("proxy_name")));
    EXPECT_FALSE(chaves.contains(QStringLiteral("PROXY_PORT")));
    EXPECT_EQ(abre()->proxyServidor(), QStringLiteral("novo.proxy"));
}

TEST_F(ConfiguracoesTest, ProxyComSiteEmBrancoVoltaAoLocalhost) {
    // Stored proxy values are ignored while Site is absent and read back as localhost and 8080;
    // once Site holds a value, the stored proxy values apply.
    gravaBruto({{"Proxy_Name", "proxy.empresa"}, {"Proxy_Port", "3128"}});
    EXPECT_EQ(abre()->proxyServidor(), QStringLiteral("localhost"));
    EXPECT_EQ(abre()->proxyPorta(), QStringLiteral("8080"));
    gravaBruto({{"Site", "http://www.kembra.com.br"}});
    EXPECT_EQ(abre()->proxyServidor(), QStringLiteral("proxy.empresa"));
    EXPECT_EQ(abre()->proxyPorta(), QStringLiteral("3128"));
}

TEST_F(ConfiguracoesTest, TextoRuimMantemOPadraoSoDaqueleValor) {
    // Each bad value falls back alone: "abc", "doze", "x" and "1.5" give defaults while "9,99" and
    // "7" beside them are kept.
    gravaBruto({{"vlrms", "abc"},
                {"vlrds", "9,99"},
                {"apostar", "doze"},
                {"marcado", "7"},
                {"outros", "x"},
                {"left", "1.5"},
                {"Termo3", "n"},
                {"BordasExt", "S"}});
    const auto c = abre();
    EXPECT_DOUBLE_EQ(c->preco(jogo("MS")), 6.0);
    EXPECT_DOUBLE_EQ(c->preco(jogo("DS")), 9.99);
    EXPECT_EQ(c->criterio().apostar, 60);
    EXPECT_EQ(c->criterio().marcado, 7);
    EXPECT_EQ(c->outros(), 100);
    EXPECT_EQ(c->esquerda(), 0);
    EXPECT_FALSE(c->termoAceito());
    EXPECT_FALSE(c->bordasEstendidas()); // only "s" ticks it
}

// Integers the criterion cannot use are refused as well, not only texts that are no integer.
TEST_F(ConfiguracoesTest, InteirosForaDaFaixaFicamNoPadrao) {
    // Every text here is a well-formed integer, yet each falls outside what the field accepts and
    // so reads as its default.
    gravaBruto({{"apostar", "101"},
                {"garantia", "2147483647"},
                {"premios", "0"},
                {"condicao", "-3"},
                {"outros", "1"}});
    const auto c = abre();
    const TCriterio k = c->criterio();
    EXPECT_EQ(k.apostar, 60);
    EXPECT_EQ(k.garantia, 17);
    EXPECT_EQ(k.premios, 1);
    // Compared with the table's own default rather than a literal, so the check follows the table.
    EXPECT_EQ(k.condicao, qs(valorConfiguracao(Chave::condicao).padrao).toInt());
    EXPECT_EQ(c->outros(), 100);
}

// A hand-edited INI line "vlrms=5,50" (no quotes) is read back as a list by QSettings.
TEST_F(ConfiguracoesTest, PrecoComVirgulaSemAspasNoArquivo) {
    QFile f(arquivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written straight to the file: an unquoted comma makes QSettings read a list, and "R$ 4,00"
    // also carries a currency sign; both must still give a price.
    f.write("[General]\nvlrms=5,50\nvlrlf=R$ 4,00\n");
    f.close();
    const auto c = abre();
    EXPECT_DOUBLE_EQ(c->preco(jogo("MS")), 5.5);
    EXPECT_DOUBLE_EQ(c->preco(jogo("LF")), 4.0);
}

TEST_F(ConfiguracoesTest, SalvaFalhaQuandoALojaNaoAceita) {
    // The store path is the temporary folder itself, so the write fails and salva must report
    // false.
    Configuracoes c(dir.path()); // a folder cannot be written as a file
    c.defineTermoAceito();
    EXPECT_FALSE(c.salva());
}

TEST_F(ConfiguracoesTest, EnderecoBaseDaConfiguracaoOuDoAmbiente) {
    gravaBruto({{"Site", "www.espelho.com.br/"}});
    const auto c = abre();
    EXPECT_EQ(c->enderecoBase(Origem::Site), QStringLiteral("http://www.espelho.com.br"));
    EXPECT_EQ(c->enderecoBase(Origem::ApiOperador), QStringLiteral("https://servicebus2.caixa.gov.br"));
    // The environment value replaces the Site address only; the operator API address is
    // unaffected.
    qputenv("KEMBRA_SITE_URL", "http://127.0.0.1:8000");
    EXPECT_EQ(c->enderecoBase(Origem::Site), QStringLiteral("http://127.0.0.1:8000"));
    // Cleared right away so no later test in the same process inherits it.
    qunsetenv("KEMBRA_SITE_URL");
}

TEST(Preco, TextoDoCampo) {
    // lePreco accepts a comma or dot decimal, dot grouping with a comma decimal, spaces and a
    // currency sign; empty text, words and infinity give no value.
    const std::pair<const char*, std::optional<double>> casos[] = {
        {"5,00", 5.0}, {"2,5", 2.5}, {"1.234,56", 1234.56}, {"5.00", 5.0}, {" R$ 3,50 ", 3.5}, {"12", 12.0},
        {"abc", {}},   {"", {}},     {"inf", {}},
    };
    for (const auto& [texto, esperado] : casos) {
        const auto lido = lePreco(QString::fromUtf8(texto));
        // ASSERT stops the case before *esperado would be read on an empty optional.
        ASSERT_EQ(lido.has_value(), esperado.has_value()) << texto;
        if (lido) {
            EXPECT_DOUBLE_EQ(*lido, *esperado) << texto;
        }
    }
    EXPECT_EQ(textoPreco(2.5), QStringLiteral("2,50"));
    EXPECT_EQ(textoPreco(1234.5), QStringLiteral("1234,50"));
}

TEST(TamanhoFonte, RegraDoCampo) {
    // limitaTamanhoFonte clamps integers to 5..100, for example "150" gives 100 and "-3" gives 5;
    // text that is not an integer, empty text and numbers too large give 7.
    const std::pair<const char*, int> casos[] = {
        {"abc", 7},   {"150", 100}, {"100", 100}, {"4", 5},           {"5", 5},  {"12", 12},
        {" 20 ", 20}, {"", 7},      {"12,5", 7},  {"99999999999", 7}, {"-3", 5},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(limitaTamanhoFonte(QString::fromUtf8(texto)), esperado) << texto;
}

TEST(PastasDados, NomesSobAPastaDeTrabalho) {
    // The file path is never opened here; pasta builds names only from the work folder.
    Configuracoes c(QStringLiteral("/nao/usado.ini"));
    c.definePastaTrabalho(QStringLiteral("/trabalho"));
    EXPECT_EQ(c.pasta(PastaDados::Resultados), QStringLiteral("/trabalho/Kembra_Results"));
    EXPECT_EQ(c.pasta(PastaDados::Concursos), QStringLiteral("/trabalho/Concursos"));
    EXPECT_EQ(c.pasta(PastaDados::Escudos), QStringLiteral("/trabalho/Escudos"));
    EXPECT_EQ(c.pasta(PastaDados::Matrizes), QStringLiteral("/trabalho/Kembra_Matrizes"));
}
