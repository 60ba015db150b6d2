/*
 * Builds the game catalogue once, on first use, into a static vector of TModalidade rows, and
 * answers lookups and per-game rules from it. montaCatalogo fills one row per block (plus a table
 * loop for the foreign games) and pushes them in the order that modalidades() later exposes. The
 * lookups scan that vector linearly through procura and hand back pointers into it, which stay
 * valid for the program's life because the vector is never rebuilt. selecionaModalidade clamps the
 * current criterion into the new game's limits before writing its start values. cascataUniverso
 * lowers each criterion field to the one above it.
 */
#include "catalogo.h"

#include <algorithm>

namespace kembra {

namespace {

using Sv = std::string_view;

// A visible radio with this caption; `aposInicio` marks a model offered only once start-up has
// finished.
ModeloVolante modelo(Sv legenda, bool aposInicio = false) {
    return {true, legenda, aposInicio};
}

// Radios left out of `modelos` stay default-constructed and so invisible; `preselecionado` is an
// index into `modelos`, with -1 meaning none is preselected.
ImpressaoJogo impressao(AbaImpressao aba, std::array<ModeloVolante, 3> modelos = {},
                        int preselecionado = -1) {
    ImpressaoJogo i;
    i.aba = aba;
    i.modelos = modelos;
    i.preselecionado = preselecionado;
    return i;
}

// Games whose every code set uses the game code.
void umCodigo(TModalidade& m, Sv codigo) {
    // codigoConcurso2 and codigoResultados2 stay empty, so codigoconcurso and codigoResultados
    // fall back to the single code even when the second draw is asked for.
    m.codigomodalidade = m.codigoRegistro = m.codigoArquivo = m.codigoConcurso = m.codigoResultados = codigo;
}

// A rule with `lista` set, so stored matrices are listed within these bounds: n up to nMaximo, k
// inside the interval, m up to mMaximo.
RegraMatriz regra(int nMaximo, Intervalo k, int mMaximo) {
    return {true, nMaximo, k, mMaximo};
}

// Each block fills one row and moves it in; the push order is the order modalidades() returns and
// the lookups scan.
std::vector<TModalidade> montaCatalogo() {
    std::vector<TModalidade> t;
    const auto linha = [&t](TModalidade m) { t.push_back(std::move(m)); };
    // These vectors hold views of string literals, which have static storage, so copying them into
    // rows leaves no dangling views.
    const std::vector<Sv> teimosinha1a12{"1", "3", "6", "9", "12"};
    const std::vector<Sv> teimosinha1a24{"1", "3", "6", "12", "18", "24"};

    {
        TModalidade m;
        m.nome = "Lotomania";
        m.manipulador = "sCheckBox7Click";
        m.botaoFigura = "Image1";
        m.aba = AbaEscolha::Caixa;
        umCodigo(m, "LM");
        m.universo = 100;
        // Order is apostar, marcado, garantia, condicao, fixo: here 50..100 bet, 2..50 marked,
        // 0..20 guarantee, 1..20 condition, 0..19 fixed.
        m.limites = {{50, 100}, {2, 50}, {0, 20}, {1, 20}, {0, 19}};
        // Order is apostar, marcado, garantia, condicao, fixo, aleatorios, fixosSorteados;
        // selecting the game writes 60, 50, 17, 20, 0 and a simulation of 20 drawn, 0 fixed.
        m.inicio = InicioCriterio{60, 50, 17, 20, 0, 20, 0};
        m.travas = {std::nullopt, Intervalo{2, 50}, 20};
        m.rateios = {20, 19, 18, 17, 16, 0, 15};
        // Price 3.00; numerosDaAposta 0 charges once per ticket; the last flag doubles the cost
        // with the mirror bet.
        m.preco = {"sCurrencyEdit4", "vlrlm", "Valor da Lotomania", "50 números", 3.00, 0, false, true};
        // Index 0 preselects "2 por bilhete".
        m.impressao = impressao(AbaImpressao::Visivel, {modelo("2 por bilhete"), modelo("Páscoa 2013")}, 0);
        m.impressao.espelho = true;
        m.teimosinha = teimosinha1a12;
        m.algarismosEsquerda = 10;
        // Matrices fit with n up to 100, k exactly 50 and m up to 20, each reduced by the fixed
        // count in listaMatriz.
        m.matriz = regra(100, {50, 50}, 20);
        linha(std::move(m));
    }
    {
        TModalidade m;
        m.nome = "Lotofacil";
        m.manipulador = "sCheckBox8Click";
        m.botaoFigura = "Image2";
        m.aba = AbaEscolha::Caixa;
        umCodigo(m, "LF");
        m.universo = 25;
        m.limites = {{15, 25}, {15, 20}, {0, 15}, {1, 15}, {0, 14}};
        m.inicio = InicioCriterio{22, 15, 11, 15, 0, 15, 0};
        m.travas = {15, std::nullopt, 15};
        m.rateios = {15, 14, 13, 12, 11};
        // numerosDaAposta 15: the cost counts combinacao(marcado, 15), so a 16-number ticket costs
        // 16 simple bets.
        m.preco = {"sCurrencyEdit3", "vlrlf", "Valor da Lotofácil", "15 números", 3.50, 15};
        m.impressao =
            impressao(AbaImpressao::Visivel,
                      {modelo("Outubro de 2012"), modelo("Modelo 2021"), modelo("Independência 2020")}, 1);
        m.impressao.economica = true;
        m.teimosinha = teimosinha1a24;
        // Five numbers per grid row: celulaDe puts 13 at row (12/5)=2, column (12%5)=2.
        m.colunasGrade = 5;
        m.algarismosEsquerda = 3;
        m.matriz = regra(25, {15, 20}, 15);
        linha(std::move(m));
    }
    {
        TModalidade m;
        m.nome = "Megasena";
        m.manipulador = "sCheckBox9Click";
        m.botaoFigura = "Image3";
        m.aba = AbaEscolha::Caixa;
        umCodigo(m, "MS");
        m.universo = 60;
        m.limites = {{6, 60}, {6, 15}, {0, 6}, {1, 6}, {0, 5}};
        m.inicio = InicioCriterio{12, 6, 4, 6, 0, 6, 0};
        m.travas = {6, Intervalo{6, 15}, 6};
        m.rateios = {6, 5, 4};
        m.preco = {"sCurrencyEdit1", "vlrms", "Valor da Mega-Sena", "6 números", 6.00, 6};
        m.impressao =
            impressao(AbaImpressao::Visivel,
                      {modelo("Modelo 2012"), modelo("Mega da Virada 2012"), modelo("Modelo 2018")}, 2);
        m.impressao.modoA6 = true;
        m.teimosinha = {"1", "2", "4", "8"};
        m.algarismosEsquerda = 7;
        m.matriz = regra(60, {6, 15}, 6);
        linha(std::move(m));
    }
    {
        TModalidade m;
        m.nome = "Duplasena";
        m.manipulador = "sCheckBox10Click";
        m.botaoFigura = "Image4";
        m.aba = AbaEscolha::Caixa;
        // Duplasena keeps one game code but separate contest and results codes for the second
        // draw.
        m.codigomodalidade = m.codigoRegistro = m.codigoArquivo = "DS";
        m.codigoConcurso = m.codigoResultados = "DS1";
        m.codigoConcurso2 = m.codigoResultados2 = "DS2";
        m.universo = 50;
        m.limites = {{6, 50}, {6, 15}, {0, 6}, {1, 6}, {0, 5}};
        m.inicio = InicioCriterio{12, 6, 4, 6, 0, 6, 0};
        m.travas = {6, Intervalo{6, 15}, 6};
        m.rateios = {6, 5, 4, 3};
        m.especial.escolhaSorteio = true;
        m.preco = {"sCurrencyEdit2", "vlrds", "Valor da Dupla-Sena", "6 números", 3.00, 6};
        // A visible radio whose empty caption leaves the widget's own text unchanged.
        m.impressao = impressao(AbaImpressao::Visivel, {modelo("")}, 0);
        m.impressao.modoA6 = true;
        m.teimosinha = teimosinha1a12;
        m.algarismosEsquerda = 6;
        m.matriz = regra(50, {6, 15}, 6);
        linha(std::move(m));
    }
    {
        TModalidade m;
        m.nome = "Quina";
        m.manipulador = "sCheckBox11Click";
        m.botaoFigura = "Image5";
        m.aba = AbaEscolha::Caixa;
        umCodigo(m, "QI");
        m.universo = 80;
        m.limites = {{5, 80}, {5, 15}, {0, 5}, {1, 5}, {0, 14}};
        m.inicio = InicioCriterio{15, 5, 3, 5, 0, 5, 0};
        m.travas = {5, Intervalo{5, 15}, 5};
        m.rateios = {5, 4, 3, 2};
        m.preco = {"sCurrencyEdit6", "vlrqi5", "Valor da Quina", "5 números", 3.00, 5};
        m.impressao = impressao(AbaImpressao::Visivel, {modelo("Modelo 2018"), modelo("São João", true)}, 0);
        m.teimosinha = teimosinha1a24;
        m.algarismosEsquerda = 9;
        m.matriz = regra(80, {5, 7}, 5);
        linha(std::move(m));
    }
    {
        TModalidade m;
        m.nome = "Outros";
        m.manipulador = "sCheckBox12Click";
        m.botaoFigura = "image9";
        m.aba = AbaEscolha::Outras;
        // No codigoConcurso: codigoconcurso yields "AON" with "2 por bilhete", else an empty code.
        m.codigomodalidade = m.codigoRegistro = m.codigoArquivo = m.codigoResultados = "OU";
        // Pool 0: universoDe takes the user's value clamped to universoLivre (2..100).
        m.universo = 0;
        m.limites = {{3, 100}, {2, 99}, {0, 99}, {1, 99}, {0, 98}};
        m.condicaoAcimaDoMarcado = true;
        m.sorteadosEditavel = true;
        m.especial.universoEditavel = true;
        m.algarismosEsquerda = 10;
        // Listing without bounds: nMaximo falls back to the pool size in listaMatriz, and k and m
        // are not checked.
        m.matriz = {true, std::nullopt, std::nullopt, std::nullopt};
        linha(std::move(m));
    }
    {
        TModalidade m;
        m.nome = "Timemania";
        m.manipulador = "sCheckBox32Click";
        m.botaoFigura = "image10";
        m.aba = AbaEscolha::Caixa;
        umCodigo(m, "TM");
        m.universo = 80;
        // Ticket size fixed at 10..10, so selecionaModalidade disables the marked field.
        m.limites = {{10, 80}, {10, 10}, {0, 7}, {1, 7}, {0, 6}};
        m.inicio = InicioCriterio{20, 10, 3, 7, 0, 7, 0};
        m.travas = {10, Intervalo{10, 10}, 7};
        m.rateios = {7, 6, 5, 4, 3};
        m.especial.painelExtra = "Time";
        m.preco = {"sCurrencyEdit5", "vlrtm", "Valor da Timemania", "10 números", 3.50, 0};
        m.impressao = impressao(AbaImpressao::AposInicio);
        m.teimosinha = teimosinha1a12;
        m.algarismosEsquerda = 9;
        m.matriz = regra(80, {10, 10}, 7);
        linha(std::move(m));
    }
    {
        TModalidade m;
        // No `aba` set, so this row sits under "Outras"; with no preco it has no price field.
        m.nome = "Euromillions";
        m.manipulador = "sCheckBox41Click";
        m.botaoFigura = "image11";
        m.codigomodalidade = m.codigoRegistro = "EM";
        m.universo = 50;
        m.limites = {{5, 50}, {5, 5}, {0, 5}, {1, 5}, {0, 4}};
        m.inicio = InicioCriterio{15, 5, 3, 5, 0, 5, 0};
        m.travas = {5, Intervalo{5, 5}, 5};
        m.especial.painelTrevos = "Lucky Stars";
        // limitaTrevos caps the total trevos at 9 for this game.
        m.especial.trevos = 9;
        m.impressao = impressao(AbaImpressao::Visivel);
        // "1", a single contest without a mark, as for the other games.
        m.teimosinha = {"1", "2", "3", "4"};
        m.algarismosEsquerda = 6;
        m.matriz = regra(50, {5, 5}, 5);
        linha(std::move(m));
    }
    // The other foreign games have no prize tiers, price or stored matrices; only pool and sizes differ.
    struct Estrangeiro {
        Sv nome, manipulador, botao, codigo, registro;
        int universo, apostarInicio, marcadoMin, marcadoMax, marcadoInicio, gc, fixoInicio, garantiaInicio,
            edit89;
        bool imprime;
    };
    // Columns after the codes: pool, apostar start, marked minimum, marked maximum, marked start,
    // condition maximum (gc), fixo start, garantia start, the simulation's fixed-drawn start, and
    // whether the print tab shows.
    const Estrangeiro estrangeiros[] = {
        {"LottoPlusIrish", "sCheckBox42Click", "image12", "LPI", "LPI", 45, 16, 6, 6, 6, 6, 1, 4, 0, true},
        {"Loto6Japao", "sCheckBox44Click", "Image17", "L6J", "JL6", 43, 12, 6, 6, 6, 6, 0, 4, 0, false},
        {"LotoMiniJapao", "sCheckBox45Click", "image18", "LMJ", "JLM", 31, 15, 5, 5, 5, 5, 0, 3, 0, false},
        {"Lotto6Canada", "sCheckBox46Click", "Image13", "L6C", "L6C", 49, 12, 6, 6, 6, 6, 0, 4, 1, false},
        {"LottoMaxCanada", "sCheckBox47Click", "image14", "LMC", "L6M", 49, 12, 7, 9, 8, 7, 0, 4, 1, false},
    };
    for (const auto& e : estrangeiros) {
        TModalidade m;
        m.nome = e.nome;
        m.manipulador = e.manipulador;
        m.botaoFigura = e.botao;
        m.codigomodalidade = e.codigo;
        m.codigoRegistro = e.registro;
        m.universo = e.universo;
        // LottoMaxCanada, for one: apostar 7..49, marcado 7..9, garantia 0..7, condicao 1..7, fixo
        // 0..6.
        m.limites = {
            {e.marcadoMin, e.universo}, {e.marcadoMin, e.marcadoMax}, {0, e.gc}, {1, e.gc}, {0, e.gc - 1}};
        m.inicio = InicioCriterio{
            e.apostarInicio, e.marcadoInicio, e.garantiaInicio, e.gc, e.fixoInicio, e.gc, e.edit89};
        m.travas = {e.marcadoMin, Intervalo{e.marcadoMin, e.marcadoMax}, e.gc};
        // Rows with imprime false hide the print tab.
        m.impressao = impressao(e.imprime ? AbaImpressao::Visivel : AbaImpressao::Oculta);
        // One left-digit button per tens digit in use: pool 45 gives 44/10+1 = 5 buttons (0..4),
        // pool 31 gives 4.
        m.algarismosEsquerda = (e.universo - 1) / 10 + 1;
        linha(std::move(m));
    }
    {
        TModalidade m;
        m.nome = "Minas 5";
        m.manipulador = "sRadioButton6Click";
        m.botaoFigura = "sSpeedButton102";
        m.codigomodalidade = m.codigoRegistro = m.codigoConcurso = "MG5";
        // With "2 por bilhete" codigoconcurso returns "AON" for this game, otherwise "MG5".
        m.concursoAposAON = true;
        m.universo = 34;
        m.limites = {{5, 34}, {5, 5}, {0, 5}, {1, 5}, {0, 4}};
        m.inicio = InicioCriterio{12, 5, 3, 5, 0, 5, 0};
        m.rateios = {2, 3, 4, 5};
        m.impressao = impressao(AbaImpressao::Visivel, {modelo("Novembro de 2013")}, 0);
        m.teimosinha = {"1", "2", "3", "4", "5", "6", "10", "20", "30"};
        m.algarismosEsquerda = 4;
        linha(std::move(m));
    }
    {
        TModalidade m;
        m.nome = "Dia de sorte";
        m.manipulador = "sRadioButton7Click";
        m.botaoFigura = "sSpeedButton143";
        m.aba = AbaEscolha::Caixa;
        m.codigomodalidade = m.codigoRegistro = m.codigoConcurso = m.codigoResultados = "DDS";
        m.universo = 31;
        m.limites = {{7, 31}, {7, 15}, {0, 7}, {1, 7}, {0, 14}};
        m.inicio = InicioCriterio{10, 7, 5, 7, 0, 7, 0};
        m.rateios = {7, 6, 5, 4};
        m.especial.painelExtra = "Mês da Sorte";
        m.preco = {"sCurrencyEdit7", "vlrdds", "Valor do Dia de Sorte", "7 números", 2.50, 7};
        m.impressao = impressao(AbaImpressao::Visivel, {modelo("Modelo 1")}, 0);
        m.impressao.economica = true;
        m.teimosinha = teimosinha1a12;
        m.algarismosEsquerda = 4;
        m.matriz = regra(31, {7, 15}, 7);
        linha(std::move(m));
    }
    {
        TModalidade m;
        m.nome = "MaisMilhoes";
        m.manipulador = "sRadioButton13Click";
        m.botaoFigura = "sSpeedButton145";
        m.aba = AbaEscolha::Caixa;
        umCodigo(m, "MM");
        m.universo = 50;
        m.limites = {{6, 50}, {6, 15}, {0, 15}, {1, 15}, {0, 14}};
        m.inicio = InicioCriterio{12, 6, 4, 6, 0, 6, 0};
        m.travas = {6, Intervalo{6, 12}, 6};
        m.especial.painelExtra = "Trevos";
        m.especial.painelTrevos = "Trevos";
        m.especial.textoTrevos = "Escolha os números";
        m.especial.trevos = 6;
        m.especial.trevoConferencia = true;
        m.preco = {"sCurrencyEdit14", "vlrmm", "Valor da +Milionária ", "6 números", 6.00, 6, true};
        m.impressao = impressao(AbaImpressao::Visivel);
        m.teimosinha = {"1", "2", "3", "4", "5"};
        m.algarismosEsquerda = 6;
        m.matriz = regra(60, {6, 15}, 6);
        linha(std::move(m));
    }
    return t;
}

const std::vector<TModalidade>& catalogo() {
    // Function-local static: built on the first call, with initialisation that C++ makes
    // thread-safe, and shared by every later call.
    static const std::vector<TModalidade> t = montaCatalogo();
    return t;
}

// An empty value returns nullptr before scanning, so rows whose column is empty never match;
// otherwise the first row in catalogue order wins.
template <class Campo> const TModalidade* procura(Campo campo, std::string_view valor) {
    if (valor.empty()) return nullptr;
    for (const auto& m : catalogo())
        if (m.*campo == valor) return &m;
    return nullptr;
}

} // namespace

std::span<const TModalidade> modalidades() {
    return catalogo();
}

const TModalidade* porCodigo(std::string_view c) {
    return procura(&TModalidade::codigomodalidade, c);
}
const TModalidade* porRegistro(std::string_view c) {
    return procura(&TModalidade::codigoRegistro, c);
}
const TModalidade* porNome(std::string_view n) {
    return procura(&TModalidade::nome, n);
}

std::string_view legendaAba(AbaEscolha aba) {
    // Every tab other than Caixa gets the "Outras" caption.
    return aba == AbaEscolha::Caixa ? "Modalidades da Caixa" : "Outras";
}

std::string legendaRateio(int acertos) {
    return "Rateio de " + std::to_string(acertos);
}

int universoDe(const TModalidade& jogo, int outros) {
    // A fixed pool wins; for "Outros", a user value of 150 becomes 100 through universoLivre.
    return jogo.universo > 0 ? jogo.universo : jogo.universoLivre.limita(outros);
}

CelulaGrade celulaDe(const TModalidade& jogo, int numero) {
    // Row-major from number 1: with 10 columns, 1 is (0,0) and 100 is (9,9).
    return {(numero - 1) / jogo.colunasGrade, (numero - 1) % jogo.colunasGrade};
}

std::string_view codigoconcurso(const TModalidade& jogo, bool segundoSorteio, bool doisPorBilhete) {
    // Games with their own contest code ignore "2 por bilhete": Lotomania always gives "LM", and
    // Duplasena gives "DS2" with the second draw.
    if (!jogo.codigoConcurso.empty() && !jogo.concursoAposAON)
        return segundoSorteio && !jogo.codigoConcurso2.empty() ? jogo.codigoConcurso2 : jogo.codigoConcurso;
    // Reached by games without a contest code or that yield to "AON" (Minas 5), which then returns
    // "MG5" when not two per ticket.
    if (doisPorBilhete) return "AON";
    return jogo.codigoConcurso;
}

std::string_view codigoResultados(const TModalidade& jogo, bool segundoSorteio) {
    // Falls back to the first-draw code when the game has no second-draw code.
    return segundoSorteio && !jogo.codigoResultados2.empty() ? jogo.codigoResultados2 : jogo.codigoResultados;
}

bool listaMatriz(const TModalidade& jogo, int universo, int fixo, int n, int k, int m) {
    const RegraMatriz& r = jogo.matriz;
    if (!r.lista) return false;
    // Every bound is lowered by the fixed count: Megasena with fixo 2 accepts n up to 58, k from 4
    // to 13, m up to 4.
    if (n > r.nMaximo.value_or(universo) - fixo) return false;
    if (r.k && (k < r.k->minimo - fixo || k > r.k->maximo - fixo)) return false;
    if (r.mMaximo && m > *r.mMaximo - fixo) return false;
    return true;
}

int limitaTrevos(const TModalidade& jogo, int totalTrevos) {
    // A game offering no trevos (0) leaves the total uncapped.
    return jogo.especial.trevos > 0 ? std::min(totalTrevos, jogo.especial.trevos) : totalTrevos;
}

SelecaoModalidade selecionaModalidade(const TModalidade& jogo, const TCriterio& atual,
                                      const Simulacao& simulacao, int outros, int totalTrevos) {
    SelecaoModalidade s;
    s.universo = universoDe(jogo, outros);
    s.limites = jogo.limites;
    s.criterio = atual;
    s.simulacao = simulacao;
    TCriterio& c = s.criterio;
    // The spin edits keep their value inside the new range.
    c.apostar = jogo.limites.apostar.limita(c.apostar);
    c.marcado = jogo.limites.marcado.limita(c.marcado);
    c.garantia = jogo.limites.garantia.limita(c.garantia);
    c.condicao = jogo.limites.condicao.limita(c.condicao);
    c.fixo = jogo.limites.fixo.limita(c.fixo);
    // Start values replace the clamped ones as they stand, without a second clamp, and the
    // simulation's drawn count takes the start condition.
    if (jogo.inicio) {
        const InicioCriterio& i = *jogo.inicio;
        c.apostar = i.apostar;
        c.marcado = i.marcado;
        c.garantia = i.garantia;
        c.condicao = i.condicao;
        c.fixo = i.fixo;
        s.simulacao = {i.condicao, i.aleatorios, i.fixosSorteados};
    }
    // A single-value range such as Timemania's 10..10 leaves nothing to choose.
    s.marcadoHabilitado = jogo.limites.marcado.minimo != jogo.limites.marcado.maximo;
    s.sorteadosHabilitado = jogo.sorteadosEditavel;
    s.totalTrevos = limitaTrevos(jogo, totalTrevos);
    return s;
}

CascataUniverso cascataUniverso(const TModalidade& jogo, int universo, TCriterio c) {
    // The order matters: each field is capped by the one set just before it. With pool 10 and
    // apostar 15, marcado 12, condicao 8, garantia 9, fixo 8, the result is 10, 10, 8, 8, 7.
    const int u = jogo.universoLivre.limita(universo);
    if (c.apostar > u) c.apostar = u;
    if (c.marcado > c.apostar) c.marcado = c.apostar;
    if (c.condicao > c.marcado) c.condicao = c.marcado;
    if (c.garantia > c.condicao) c.garantia = c.condicao;
    // Fixed numbers are kept strictly below the condition.
    if (c.fixo >= c.condicao) c.fixo = c.condicao - 1;
    return {u, c};
}

} // namespace kembra
