// The atomic writer against real failures: a file size limit (as a full disk), missing folders, links; and the
// log of what it saved.
#include "platform/diario.h"
#include "platform/gravacao.h"
#include "platform/gravacaomatriz.h"
#include "platform/texto.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../support/limite_arquivo.h"

using namespace kembra;

namespace {

QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void escreve(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

QStringList arquivosDe(const QString& pasta) {
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

class Gravacao : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString caminho(const char* nome) const { return dir.filePath(QString::fromLatin1(nome)); }
};

TEST_F(Gravacao, SubstituiOArquivoEMantemAsPermissoes) {
    const QString a = caminho("a.txt");
    escreve(a, "antigo");
    QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QString erro;
    ASSERT_TRUE(gravaArquivo(a, "novo conteúdo", &erro)) << erro.toStdString();
    EXPECT_EQ(conteudo(a), QByteArray("novo conteúdo"));
    // User bits mirror the owner bits for the current user; owner, group and others are what count.
    EXPECT_EQ(QFile::permissions(a) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(arquivosDe(dir.path()), QStringList{QStringLiteral("a.txt")});
}

TEST_F(Gravacao, FalhaPorLimiteMantemOAntigoSemSobras) {
    // Small: everything goes out in the final flush. Large: a write in the middle fails.
    for (const qsizetype tamanho : {qsizetype(3000), qsizetype(300 * 1024)}) {
        SCOPED_TRACE(tamanho);
        const QString a = caminho("f.txt");
        escreve(a, "antigo");
        GravacaoAtomica g(a);
        bool ok = false;
        {
            const teste::LimiteArquivo limite(1024);
            ok = g.abre();
            for (qsizetype i = 0; ok && i < tamanho / 100; ++i)
                ok = g.grava(QByteArray(100, 'x'));
            ok = ok && g.confirma();
        }
        EXPECT_FALSE(ok);
        EXPECT_TRUE(g.falhou());
        EXPECT_FALSE(g.erro().isEmpty());
        EXPECT_EQ(conteudo(a), QByteArray("antigo"));
        EXPECT_EQ(arquivosDe(dir.path()), QStringList{QStringLiteral("f.txt")});
    }
}

TEST_F(Gravacao, TextoQueNaoCabeNaoApagaOArquivo) {
    const QString a = caminho("fech.txt");
    escreve(a, "01 02 03\r\n");
    QStringList linhas;
    for (int i = 0; i < 210; ++i)
        linhas << QStringLiteral("01 02 03 04 05 06");
    QString erro;
    {
        const teste::LimiteArquivo limite(1024);
        EXPECT_FALSE(gravaArquivoTexto(a, linhas, &erro));
    }
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(conteudo(a), QByteArray("01 02 03\r\n"));
    EXPECT_EQ(arquivosDe(dir.path()), QStringList{QStringLiteral("fech.txt")});
}

TEST_F(Gravacao, DestinosImpossiveis) {
    QDir(dir.path()).mkdir(QStringLiteral("pasta"));
    for (const char* nome : {"nao/existe.txt", "pasta", ""}) {
        SCOPED_TRACE(nome);
        QString erro;
        EXPECT_FALSE(gravaArquivo(*nome ? caminho(nome) : QString(), "x", &erro));
        EXPECT_FALSE(erro.isEmpty());
    }
    EXPECT_TRUE(arquivosDe(dir.path()).isEmpty());
}

TEST_F(Gravacao, CancelarOuDesistirNaoDeixaNada) {
    const QString a = caminho("c.txt");
    escreve(a, "antigo");
    {
        GravacaoAtomica g(a);
        ASSERT_TRUE(g.abre());
        ASSERT_TRUE(g.grava("parcial"));
        ASSERT_TRUE(g.termina());
        g.cancela();
        EXPECT_FALSE(g.confirma());
    }
    {
        GravacaoAtomica g(caminho("d.txt"));
        ASSERT_TRUE(g.abre());
        ASSERT_TRUE(g.grava("sem confirmar"));
    }
    EXPECT_EQ(conteudo(a), QByteArray("antigo"));
    EXPECT_EQ(arquivosDe(dir.path()), QStringList{QStringLiteral("c.txt")});
}

TEST_F(Gravacao, LigacaoSimbolicaContinuaLigacao) {
    const QString alvo = caminho("alvo.txt");
    const QString link = caminho("link.txt");
    escreve(alvo, "antigo");
    ASSERT_TRUE(QFile::link(alvo, link));
    ASSERT_TRUE(gravaArquivo(link, "novo"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(conteudo(alvo), QByteArray("novo"));
}

TEST(Texto, LinhasDosBytes) {
    struct Caso {
        QByteArray bytes;
        bool texto;
        QStringList linhas;
    };
    const QStringList tres = {QStringLiteral("01 02"), QStringLiteral("03"), QStringLiteral("04")};
    const std::vector<Caso> casos = {
        {"01 02\r03\r04\r", true, tres},
        {"01 02\n03\n04", true, tres},
        {"01 02\r\n03\r\n04\r\n", true, tres},
        {"\xEF\xBB\xBF"
         "01 02\n03\n04\n",
         true, tres},
        {QByteArray("\xFF\xFE"
                    "0\0001\0 \0"
                    "0\0002\0\r\0\n\0"
                    "0\0003\0\n\0"
                    "0\0004\0",
                    26),
         true, tres},
        {QByteArray("01 02\0\n", 7), false, {}},
        {QByteArray("\x7F"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         false,
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        QStringList linhas;
        QString erro;
        EXPECT_EQ(linhasDosBytes(c.bytes, linhas, &erro), c.texto);
        if (c.texto)
            EXPECT_EQ(linhas, c.linhas);
        else
            EXPECT_EQ(erro, QString::fromUtf8(kNaoETexto));
    }
}

// "Write only when smaller" decides on the matrix stored when it replaces, not on the one read at the start:
// a smaller matrix written meanwhile by another run stays, and the lock file goes with the write.
TEST_F(Gravacao, MatrizSoMenorReleOGuardadoAntesDeSubstituir) {
    const GravaLinhas grava = gravadorDeMatriz(dir.path(), "Matriz_5_3_2_2.txt", true);
    const QString a = caminho("Matriz_5_3_2_2.txt");
    const std::vector<std::string> quatro{"4 Gerado pelo KEMBRA", "01 02 03", "01 04 05", "02 03 04", "02 03 05"};
    // Nothing stored: written.
    ASSERT_TRUE(grava(quatro));
    EXPECT_TRUE(conteudo(a).startsWith("4 Gerado"));
    // Another run stored 3 tickets meanwhile: the 4 are refused and the 3 stay.
    escreve(a, "3 Outra\r\n01 02 03\r\n01 04 05\r\n02 03 04\r\n");
    try {
        grava(quatro);
        ADD_FAILURE() << "uma matriz maior substituiu a menor";
    } catch (const MatrizGuardadaMenor& m) {
        EXPECT_EQ(m.bilhetes, 3u);
    }
    EXPECT_TRUE(conteudo(a).startsWith("3 Outra"));
    // As large as the stored one is no gain either; smaller replaces it.
    EXPECT_THROW(grava({"3 Gerado pelo KEMBRA", "01 02 03", "01 04 05", "02 03 04"}), MatrizGuardadaMenor);
    ASSERT_TRUE(grava({"2 Gerado pelo KEMBRA", "01 02 03", "01 04 05"}));
    EXPECT_TRUE(conteudo(a).startsWith("2 Gerado"));
    // Without the rule (the stored matrix lacked coverings) any size replaces it.
    ASSERT_TRUE(gravadorDeMatriz(dir.path(), "Matriz_5_3_2_2.txt")(quatro));
    EXPECT_TRUE(conteudo(a).startsWith("4 Gerado"));
    EXPECT_EQ(arquivosDe(dir.path()), QStringList{QStringLiteral("Matriz_5_3_2_2.txt")});
}

// Temporary files of killed runs go with the next write in their folder; one still fresh may be a live
// run's and stays.
TEST_F(Gravacao, SobrasDeExecucoesInterrompidasSaoApagadas) {
    QDir().mkpath(caminho("sobras"));
    const QString pasta = caminho("sobras");
    for (const char* nome : {"/.kembra_0123456789abcdef.tmp", "/MS_12.txt.novo", "/.kembra_fresco.tmp"})
        escreve(pasta + QLatin1StringView(nome), "meio arquivo");
    for (const char* nome : {"/.kembra_0123456789abcdef.tmp", "/MS_12.txt.novo"}) {
        QFile f(pasta + QLatin1StringView(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addDays(-2), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(gravaArquivo(pasta + QStringLiteral("/a.txt"), "novo"));
    EXPECT_EQ(arquivosDe(pasta), (QStringList{QStringLiteral(".kembra_fresco.tmp"), QStringLiteral("a.txt")}));
}

} // namespace

// Each save leaves a line in the log, file name only; a full log turns into kembra.log.1 and starts over,
// so it never grows past twice the cap.
TEST(Diario, GravacoesNoRegistroComRotacao) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("KEMBRA_DADOS_USUARIO", dir.filePath(QStringLiteral("dados")).toUtf8());
    const QString registro = dir.filePath(QStringLiteral("dados/kembra.log"));
    const QString destino = dir.filePath(QStringLiteral("fechamento.txt"));
    ASSERT_TRUE(gravaArquivo(destino, "01 02 03\r\n"));
    QFile f(registro);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString linha = QString::fromUtf8(f.readAll());
    f.close();
    EXPECT_TRUE(linha.contains(QStringLiteral("Gravado fechamento.txt (10 bytes)"))) << linha.toStdString();
    EXPECT_FALSE(linha.contains(dir.path())) << linha.toStdString();

    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(kTamanhoMaximoDiario, 'x'));
    f.close();
    anota(QStringLiteral("depois do limite"));
    EXPECT_GT(QFileInfo(registro + QStringLiteral(".1")).size(), kTamanhoMaximoDiario);
    EXPECT_LT(QFileInfo(registro).size(), 100);
    qunsetenv("KEMBRA_DADOS_USUARIO");
}
