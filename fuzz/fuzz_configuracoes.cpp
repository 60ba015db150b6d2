// Settings values as a hand-edited or damaged store holds them: every reading of the program applied.
#include "entrada.h"

#include "core/catalogo.h"
#include "platform/configuracoes.h"

#include <QTemporaryDir>

using namespace kembra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    // The temporary folder is static, created once and reused by every input; the file inside is
    // truncated and rewritten each time.
    static QTemporaryDir pasta;
    const QString ini = pasta.filePath(QStringLiteral("kembra.ini"));
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    {
        QFile f(ini);
        // If the file cannot be opened, the input is skipped.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(bytes);
    }
    // The raw bytes are also read as one text by the price and font-size readers.
    const QString texto = QString::fromUtf8(bytes);
    (void)lePreco(texto);
    (void)limitaTamanhoFonte(texto);

    Configuracoes c(ini);
    // Points the working folder at the temporary folder before the path readings below.
    c.definePastaTrabalho(pasta.path());
    // Reads one price for each modality in the catalogue.
    for (const auto& jogo : modalidades())
        (void)c.preco(jogo);
    (void)c.modalidade();
    (void)c.criterio();
    (void)c.outros();
    (void)c.esquerda();
    (void)c.topo();
    (void)limitaTamanhoFonte(c.tamanhoFonte());
    (void)c.pastaMatrizes();
    (void)c.margemTopo();
    (void)c.margemEsquerda();
    (void)c.proxyServidor();
    (void)c.proxyPorta();
    (void)c.site();
    (void)c.pele();
    (void)c.padroes();
    // Builds the base address for each of the three origins.
    for (const Origem o : {Origem::ApiOperador, Origem::Site, Origem::SiteLegado})
        (void)c.enderecoBase(o);
    return 0;
}
