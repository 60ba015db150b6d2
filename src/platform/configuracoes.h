// Per-user settings: one table of every stored value, behind a typed store. Every value is a string
// under SOFTWARE\KEMBRA600 (the registry on Windows, the native per-user store elsewhere); value names
// are matched without regard to case, and a missing or blank value gives the designed default.
#pragma once

#include "core/bilhete.h"
#include "core/catalogo.h"
#include "core/enderecos.h"

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace kembra {

enum class Chave {
    pele,
    vlrms,
    vlrds,
    vlrlf,
    vlrlm,
    vlrtm,
    vlrqi5,
    vlrdds,
    vlrmm,
    modalidade,
    tamfonte,
    apostar,
    marcado,
    fixo,
    premios,
    garantia,
    condicao,
    outros,
    left,
    top,
    BordasExt,
    pathmatrizes,
    stayontop,
    Margem_Esquerda,
    Margem_Topo,
    Menor_Matriz,
    Usar_Menor_Matriz,
    proxy_name,
    proxy_port,
    Site,
    Proxy,
    Proxy_usu,
    Termo3,
    Api_Resultados,
    Site_Legado,
    Tempo_Verificacao,
    Pasta_Trabalho,
    Atualizar_Resultados,
};

enum class Leitura {
    Criacao,  // when the main window is created
    Exibicao, // when the main window is first shown
    Nunca,
};
enum class Gravacao {
    Fechamento,          // every close of the main window
    SalvarConfiguracoes, // only by "Salvar Configurações"
    Aceite,              // acceptance of the terms of use
};

struct ValorConfiguracao {
    Chave chave;
    std::string_view nome;     // as read
    std::string_view gravado;  // as written (differs only in case for the proxy values)
    std::string_view controle; // what it holds
    std::string_view padrao;   // designed default; empty where it is derived (pathmatrizes)
    Leitura leitura;
    Gravacao gravacao;
};

// Every stored value, in the order of the settings table.
std::span<const ValorConfiguracao> valoresConfiguracao();
const ValorConfiguracao& valorConfiguracao(Chave chave);
// The row of a value name, matched without regard to case; nullptr when unknown.
const ValorConfiguracao* valorConfiguracao(std::string_view nome);

// Data folders under the work folder.
enum class PastaDados { Resultados, Concursos, Escudos, Matrizes };
QString nomePasta(PastaDados pasta); // "Kembra_Results", "Concursos", "Escudos", "Kembra_Matrizes"

// Price text of a currency field ("5,00", "1.234,56", also "5.00"); empty when it is no number.
std::optional<double> lePreco(const QString& texto);
QString textoPreco(double valor); // "5,00"
// "Tamanho da Fonte" on leaving: not an integer gives 7, then the size is kept within 5..100.
int limitaTamanhoFonte(const QString& texto);

class Configuracoes {
public:
    // The user's own store; the work folder is the current folder.
    Configuracoes();
    // An INI file of its own (tests, portable use).
    explicit Configuracoes(const QString& arquivoIni);
    ~Configuracoes();
    Configuracoes(const Configuracoes&) = delete;
    Configuracoes& operator=(const Configuracoes&) = delete;

    // Where the values live, for messages and the README.
    QString local() const;

    // The folder in use; the one chosen on "Configurações" (empty when none) is read on the next start.
    const QString& pastaTrabalho() const { return pastaTrabalho_; }
    QString pastaTrabalhoEscolhida() const;
    void escolhePastaTrabalho(const QString& pasta);
    void definePastaTrabalho(const QString& pasta) { pastaTrabalho_ = pasta; }
    QString pasta(PastaDados p) const;

    // The stored text, or the default when missing or blank; no other rule applied.
    QString texto(Chave chave) const;
    // Stores the text under the written name; salva() flushes it and tells whether the store took it.
    void defineTexto(Chave chave, const QString& valor);
    // Writes pending values; false when the store refused them.
    bool salva();

    // Every value as written with its default (derived ones resolved), in table order.
    std::vector<std::pair<QString, QString>> padroes() const;

    QString pele() const;
    void definePele(const QString& pele);

    // Price of the simple bet; 0 for a game without a price. Bad text gives that price's default.
    double preco(const TModalidade& jogo) const;
    void definePreco(const TModalidade& jogo, double valor);

    // The stored game; an unknown code gives Lotomania.
    const TModalidade& modalidade() const;
    void defineModalidade(const TModalidade& jogo);

    // Raw text of "Tamanho da Fonte"; limitaTamanhoFonte applies the field's rule.
    QString tamanhoFonte() const;
    void defineTamanhoFonte(const QString& texto);

    // Each field that is not an integer keeps its default.
    TCriterio criterio() const;
    void defineCriterio(const TCriterio& c);
    int outros() const;
    void defineOutros(int universo);

    int esquerda() const;
    int topo() const;
    void definePosicao(int esquerda, int topo);

    bool bordasEstendidas() const;
    void defineBordasEstendidas(bool marcado);

    // An existing folder, else the work folder's Kembra_Matrizes.
    QString pastaMatrizes() const;
    void definePastaMatrizes(const QString& pasta);

    void defineSempreVisivel(bool marcado); // never read back: the window starts normal

    // Print margins as typed (decimals with a comma allowed). The value names are crossed: the top
    // margin lives under "Margem_Esquerda", the left one under "Margem_Topo".
    QString margemTopo() const;
    QString margemEsquerda() const;
    void defineMargens(const QString& topo, const QString& esquerda);

    bool salvarMenorMatriz() const;
    bool usarMenorMatriz() const;
    void defineOpcoesMatriz(bool salvarMenor, bool usarMenor);
    // "Tempo máximo para verificação completa" in seconds: 1 and up, the default for no number.
    int tempoMaximoVerificacao() const;
    void defineTempoMaximoVerificacao(int segundos);

    // Server and port: "localhost" and "8080" while "Site" is blank.
    QString proxyServidor() const;
    QString proxyPorta() const;
    void defineProxy(const QString& servidor, const QString& porta);
    // "Usar Proxy..." and "Usar CHAVE e SENHA...": stored only; start-up leaves both unticked.
    void defineUsoProxy(bool usarProxy, bool usarChave);

    // "Endereço do Site:" as stored (default: the built-in address).
    QString site() const;
    void defineSite(const QString& endereco);

    bool termoAceito() const;
    void defineTermoAceito();

    // Base address of a remote place: environment override, then the stored value, then the built-in.
    QString enderecoBase(Origem origem) const;

private:
    std::optional<QString> le(std::string_view nome) const;
    QString textoOu(Chave chave, const QString& padrao) const;
    int inteiro(Chave chave) const;
    // The stored integer when within `faixa`, else the default.
    int inteiro(Chave chave, Intervalo faixa) const;
    bool marcado(Chave chave, std::string_view sim) const;

    std::unique_ptr<QSettings> store_;
    QString pastaTrabalho_;
};

} // namespace kembra
