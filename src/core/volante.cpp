/*
 * Turns a closure, the list of bet lines, into filled slips for one slip model, checks whether a
 * run may print, and lays the slips out on pages. preencheVolantes drives RelatorioVolante:
 * antesDeImprimir resets the cursors and the title, then each precisaDados call emits one slip.
 * Each call advances i_ through the closure by the model's panel count, and for the two-list rules
 * also advances j_ through the second list. diagramacao turns a model and a print mode into page
 * geometry, which distribui uses to place slips in columns and pages.
 */
#include "volante.h"

#include "bilhete.h"

#include <algorithm>
#include <charconv>

namespace kembra {

// Linear search in which the first box with this name wins; null means the model has no such text
// box, and poeTexto then places nothing.
const CampoTexto* TVolante::texto(std::string_view nome) const {
    for (const auto& t : textos)
        if (t.nome == nome) return &t;
    return nullptr;
}

bool TFolhaVolante::preenchida(std::string_view campo, std::string_view valor) const {
    return std::any_of(celulas.begin(), celulas.end(),
                       [&](const CelulaPreenchida& c) { return c.campo == campo && c.valor == valor; });
}

const TextoPreenchido* TFolhaVolante::texto(std::string_view nome) const {
    for (const auto& t : textos)
        if (t.campo.nome == nome) return &t;
    return nullptr;
}

// First model in volantes() whose report name matches; null when none does.
const TVolante* volantePorRelatorio(std::string_view relatorio) {
    for (const auto& v : volantes())
        if (v.relatorio == relatorio) return &v;
    return nullptr;
}

namespace {

// Zero-pads to two digits: 7 gives "07" and 12 gives "12"; 100 or more is left as is.
std::string doisDigitos(std::size_t n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// Whether an online line ("<ticket> TMnn") carries the ticket of the closure line.
bool onlineDoBilhete(std::string_view online, std::string_view bilhete) {
    // rfind takes the last " TM"; with none, npos makes substr keep the whole line. Example:
    // online "01 02 TM05" and ticket "01 02" compare equal after trimming.
    const std::size_t time = online.rfind(" TM");
    return apara(online.substr(0, time)) == apara(bilhete);
}

bool contem(std::string_view texto, std::string_view parte) {
    return texto.find(parte) != std::string_view::npos;
}

} // namespace

RelatorioVolante::RelatorioVolante(const TVolante& modelo, std::span<const std::string> fechamento,
                                   OpcoesImpressao opcoes)
    : m_(modelo), fechamento_(fechamento), op_(std::move(opcoes)), aleatorioProprio_() {
    // The mode is settled once here, so every later test of op_.modo sees the effective mode, not
    // the requested one.
    op_.modo = modoEfetivo(m_, op_.modo);
}

// A read past the end gives an empty view, so panels beyond the last closure line fill nothing.
std::string_view RelatorioVolante::linha(std::size_t i) const {
    return i < fechamento_.size() ? std::string_view(fechamento_[i]) : std::string_view();
}

std::string_view RelatorioVolante::segunda(std::size_t j) const {
    return j < op_.segundaLista.size() ? std::string_view(op_.segundaLista[j]) : std::string_view();
}

void RelatorioVolante::antesDeImprimir() {
    // acrescenta later adds only cells valued "x" for these three fields unless the pool share
    // count below replaces them.
    dezena_ = unidade_ = centena_ = "x";
    titulo_ = m_.titulo;
    if (op_.bolao && !m_.bolaoAntes.empty()) {
        // The share count is split into digits: "5" sets only unidade_, "12" sets dezena_ "1" and
        // unidade_ "2", and any three-character count only sets centena_ to "1". Other lengths
        // leave all three as "x", though the title still shows the count.
        const std::string s(apara(op_.cotas));
        if (s.size() == 1) {
            unidade_ = s;
        } else if (s.size() == 2) {
            dezena_ = s.substr(0, 1);
            unidade_ = s.substr(1, 1);
        } else if (s.size() == 3) {
            centena_ = "1";
        }
        titulo_ = m_.bolaoAntes + s + m_.bolaoDepois;
    }
    // Rewinds the closure, second-list and month cursors so a run always starts from the first
    // slip.
    i_ = j_ = 0;
    cursorMes_ = 1;
    const bool oficial = op_.modo == ModoImpressao::Oficial;
    marcas_ = !(oficial && m_.oficialSemMarcas);
    tituloVisivel_ = !(oficial && m_.oficialSemTitulo);
}

void RelatorioVolante::acrescenta(TFolhaVolante& f, std::string_view campo, std::string_view valor,
                                  bool hachurada) const {
    // Copies every model cell with this field and value, duplicates included. No match adds
    // nothing, so an option the model lacks is skipped.
    for (const auto& c : m_.celulas)
        if (c.campo == campo && c.valor == valor)
            f.celulas.push_back({c.campo, c.valor, c.marca, hachurada, false});
}

// Panel k uses field "k+1". A number cell is marked when its value occurs anywhere in the line as
// a substring, not as a delimited token.
void RelatorioVolante::preencheNumeros(TFolhaVolante& f, std::size_t painel, std::string_view texto) const {
    const std::string campo = std::to_string(painel + 1);
    // Hatching needs both the player's request and a model that supports it.
    const bool hachura = op_.economica && m_.economica;
    for (const auto& c : m_.celulas)
        if (c.campo == campo && contem(texto, c.valor))
            f.celulas.push_back({c.campo, c.valor, c.marca, hachura, false});
}

void RelatorioVolante::poeTexto(TFolhaVolante& f, std::string_view nome, std::string texto) const {
    if (const CampoTexto* campo = m_.texto(nome)) f.textos.push_back({*campo, std::move(texto)});
}

// Caption for the panels starting at line i: their 1-based line numbers, with " e " before the
// last. With 3 panels and 7 lines, i=6 gives "7" alone. Trevos prefixes "j+1 -> ".
std::string RelatorioVolante::legendaDe(std::size_t i) const {
    const std::size_t n = fechamento_.size();
    // precisaDados only calls this with i below n, so n - i never wraps.
    const std::size_t restam = std::min<std::size_t>(static_cast<std::size_t>(m_.paineis), n - i);
    std::string s = m_.regra == RegraVolante::Trevos ? std::to_string(j_ + 1) + " -> " : std::string();
    for (std::size_t k = 0; k < restam; ++k) {
        if (k > 0) s += k + 1 == restam ? " e " : m_.separador;
        s += std::to_string(i + k + 1);
    }
    return s;
}

// Returns 0 when no month is ticked, and no month cell is added then. Random mode picks a list
// index through entre(0, size - 1), using the caller's generator when one is given. Sequential
// mode cycles through the list: months {3, 7} give 3, 7, 3, and the cursor carries over between
// slips of one run.
int RelatorioVolante::proximoMes() {
    if (op_.meses.empty()) return 0;
    if (!op_.mesesSequencial) {
        Aleatorio& a = op_.aleatorio ? *op_.aleatorio : aleatorioProprio_;
        return op_.meses[static_cast<std::size_t>(a.entre(0, static_cast<int>(op_.meses.size()) - 1))];
    }
    if (cursorMes_ > op_.meses.size()) cursorMes_ = 1;
    return op_.meses[cursorMes_++ - 1];
}

bool RelatorioVolante::precisaDados(TFolhaVolante& f) {
    const std::size_t n = fechamento_.size();
    const bool duasListas = m_.regra == RegraVolante::Trevos || m_.regra == RegraVolante::Estrelas;
    // The run ends when the closure is used up or, for the two-list rules, when the second list
    // is; an empty second list makes no slip.
    if (i_ >= n || (duasListas && j_ >= op_.segundaLista.size())) return false;

    // Resetting the slip keeps nothing from the previous call.
    f = TFolhaVolante{};
    f.primeiraLinha = i_;
    const auto p = static_cast<std::size_t>(m_.paineis);
    const bool oficial = op_.modo == ModoImpressao::Oficial;

    switch (m_.regra) {
    case RegraVolante::Numeros:
    case RegraVolante::Trevos:
    case RegraVolante::Estrelas:
    case RegraVolante::Meses:
        for (std::size_t k = 0; k < p; ++k)
            preencheNumeros(f, k, linha(i_ + k));
        break;
    case RegraVolante::Timemania: {
        // The online line carries the team; a blank after the last number lets it match like the others.
        // A line of another ticket (a list left from another closure) marks nothing.
        const std::string_view deLista = i_ < op_.online.size() ? std::string_view(op_.online[i_]) : "";
        // The trailing blank lets the last number match the " NN " pattern. An absent or
        // mismatching online line becomes a lone blank that marks nothing.
        const std::string online = std::string(onlineDoBilhete(deLista, linha(i_)) ? deLista : "") + " ";
        for (const auto& c : m_.celulas) {
            if (c.campo == "1" && contem(online, " " + c.valor + " ")) acrescenta(f, c.campo, c.valor);
            if (c.campo == "time" && contem(online, " TM" + c.valor)) acrescenta(f, c.campo, c.valor);
        }
        break;
    }
    case RegraVolante::SuperSete: {
        const std::string_view t = linha(i_);
        for (std::size_t c = 0; c < 7; ++c) {
            // Column c reads the three characters starting at 4*c. Each digit found in them marks
            // that digit, so a cell "1 3" marks both 1 and 3.
            const std::string_view celula = 4 * c < t.size() ? t.substr(4 * c, 3) : std::string_view();
            for (char d = '0'; d <= '9'; ++d)
                if (contem(celula, std::string_view(&d, 1)))
                    acrescenta(f, "coluna-" + std::to_string(c + 1), std::string(1, d));
        }
        break;
    }
    case RegraVolante::Lotogol: {
        const std::string_view t = linha(i_);
        // Score s is the single character at 2*s; reading stops after ten scores or at the end of
        // the line.
        for (std::size_t s = 0; s < 10 && 2 * s < t.size(); ++s)
            acrescenta(f, "placar-" + doisDigitos(s + 1), std::string(1, t[2 * s]));
        break;
    }
    case RegraVolante::Loteca: {
        const std::string_view t = linha(i_);
        // Game jogo takes four characters from 4*jogo, and the first three are its columns. Each
        // 'X' marks column col+1; two marks also add "duplo", three add "triplo".
        for (std::size_t jogo = 0; jogo < 14; ++jogo) {
            const std::string campo = "jogo-" + doisDigitos(jogo + 1);
            int marcados = 0;
            for (std::size_t col = 0; col < 3; ++col) {
                const std::size_t pos = 4 * jogo + col;
                if (pos < t.size() && t[pos] == 'X') {
                    ++marcados;
                    acrescenta(f, campo, std::to_string(col + 1));
                }
            }
            if (marcados == 2) acrescenta(f, campo, "duplo");
            if (marcados == 3) acrescenta(f, campo, "triplo");
        }
        break;
    }
    }

    if (m_.regra == RegraVolante::Trevos) {
        for (std::size_t k = 0; k < p; ++k) {
            // Only panels that have a closure line get clovers, and all of them get the same
            // clover line j_.
            if (linha(i_ + k).empty()) continue;
            for (int t = 1; t <= 6; ++t)
                if (contem(segunda(j_), doisDigitos(static_cast<std::size_t>(t))))
                    acrescenta(f, "trevo-" + std::to_string(k + 1), doisDigitos(static_cast<std::size_t>(t)));
        }
        const std::string_view t0 = segunda(0);
        // The clover count comes from the first clover line at 3 characters a clover, so length 6
        // gives 2. It is set only when the length divides by 3.
        if (t0.size() % 3 == 0) acrescenta(f, "quantidade-trevos", std::to_string(t0.size() / 3));
    }
    if (m_.regra == RegraVolante::Estrelas)
        for (int e = 1; e <= 9; ++e)
            if (contem(segunda(j_), doisDigitos(static_cast<std::size_t>(e))))
                acrescenta(f, "estrela", doisDigitos(static_cast<std::size_t>(e)));
    // Only panels whose line is longer than two characters take a month, so a sequential list
    // advances once per such panel.
    if (m_.regra == RegraVolante::Meses)
        for (std::size_t k = 0; k < p; ++k)
            if (linha(i_ + k).size() > 2)
                if (const int mes = proximoMes(); mes > 0)
                    acrescenta(f, "mes-" + std::to_string(k + 1), std::to_string(mes));

    // Options shared by the models; a model without the field has no cell to fill.
    const std::string_view l0 = linha(0);
    switch (m_.quantidade) {
    case RegraQuantidade::Exata:
        if (l0.size() % 3 == 0) acrescenta(f, "quantidade", std::to_string(l0.size() / 3));
        break;
    case RegraQuantidade::Truncada:
        acrescenta(f, "quantidade", std::to_string(l0.size() / 3));
        break;
    case RegraQuantidade::Sempre7:
        acrescenta(f, "quantidade", "7");
        break;
    case RegraQuantidade::Nenhuma:
        break;
    }
    acrescenta(f, "teimosinha", op_.teimosinha);
    if (op_.espelho) acrescenta(f, "espelho", "1");
    if (!op_.valorAposta.empty()) acrescenta(f, "valor", op_.valorAposta);
    acrescenta(f, "dezena", dezena_);
    acrescenta(f, "unidade", unidade_);
    acrescenta(f, "centena", centena_);
    // Alignment marks and box outlines are added with preImpressa set, and the outlines also set
    // contorno.
    if (marcas_)
        for (const auto& marca : m_.marcas)
            f.celulas.push_back({"marca", {}, marca, false, true});
    if (!(oficial && m_.oficialSemCaixas))
        for (const auto& caixa : m_.caixas)
            f.celulas.push_back({"caixa", {}, caixa, false, true, true});

    // Texts.
    if (tituloVisivel_ && !titulo_.empty()) poeTexto(f, "titulo", titulo_);
    // The caption is also stored on the slip itself, so it is kept even when the model has no
    // "legenda" box.
    if (!m_.semLegenda) {
        f.legenda = legendaDe(i_);
        poeTexto(f, "legenda", f.legenda);
    }
    if (!(oficial && m_.oficialSemIdentificacao)) poeTexto(f, "identificacao", op_.identificacao);
    if (!(oficial && m_.oficialSemBilhetes)) {
        for (std::size_t k = 0; k < p; ++k) {
            const std::string texto(linha(i_ + k));
            const std::string nome = "bilhete-" + std::to_string(k + 1);
            // With divideBilhete d, part a is the first d characters and part b the d characters
            // after one skipped character. With d=5, "01 02 03 04" gives "01 02" and "03 04"; b is
            // empty when the text is not longer than d+1.
            if (m_.divideBilhete > 0) {
                const auto d = static_cast<std::size_t>(m_.divideBilhete);
                poeTexto(f, nome + "-a", texto.substr(0, std::min(d, texto.size())));
                poeTexto(f, nome + "-b", texto.size() > d + 1 ? texto.substr(d + 1, d) : std::string());
            } else {
                poeTexto(f, nome, texto);
            }
        }
    }
    if (m_.regra == RegraVolante::Estrelas) {
        poeTexto(f, "numeros", std::string(linha(i_)));
        poeTexto(f, "estrelas", std::string(segunda(j_)));
    }

    // Advance: the closure in groups of panels, and the second list outside it.
    i_ += p;
    // For the two-list rules the closure repeats for each second-list line. When i_ passes the end
    // it rewinds and j_ moves on, so 4 lines, 2 panels and 3 clover lines give 6 slips.
    if (duasListas && i_ >= n) {
        i_ = 0;
        ++j_;
    }
    return true;
}

// The report gets its own copy of the options, so the caller's OpcoesImpressao is left unchanged.
std::vector<TFolhaVolante> preencheVolantes(const TVolante& modelo, std::span<const std::string> fechamento,
                                            const OpcoesImpressao& opcoes) {
    RelatorioVolante r(modelo, fechamento, opcoes);
    r.antesDeImprimir();
    std::vector<TFolhaVolante> folhas;
    TFolhaVolante f;
    // precisaDados reassigns f before filling it, so its moved-from state is never read.
    while (r.precisaDados(f))
        folhas.push_back(std::move(f));
    return folhas;
}

std::optional<double> leMilimetros(std::string_view texto) {
    std::string t(texto);
    // Commas become points before leDecimal, so "60,5" reads as 60.5.
    std::replace(t.begin(), t.end(), ',', '.');
    return leDecimal(t);
}

// Desenho models ignore the requested mode, and the A6-sheet override applies only to A6NoA4.
ModoImpressao modoEfetivo(const TVolante& m, ModoImpressao modo) {
    if (m.oficial == PaginacaoOficial::Desenho) return ModoImpressao::Papel;
    if (modo == ModoImpressao::A6NoA4 && m.a6ForcaOficial) return ModoImpressao::A6Folha;
    return modo;
}

ConferenciaImpressao confereImpressao(const TVolante& m, std::span<const std::string> fechamento,
                                      const OpcoesImpressao& op) {
    // The checks run in order and the first refusal wins. The length warning comes last, so it is
    // given only when nothing refuses.
    if (fechamento.empty()) return {"Não há combinações disponíveis para a impressão.", {}};
    // The length is taken from the first closure line only.
    const std::size_t l = fechamento.front().size();
    const bool cabe = l >= m.comprimentoMinimo && l <= m.comprimentoMaximo;
    if (!cabe && !m.avisaComprimento) return {"Impressão não disponível para esta modalidade.", {}};
    const ModoImpressao modo = modoEfetivo(m, op.modo);
    // The test uses the effective mode, so an A6NoA4 request on a model that forces the A6 sheet
    // passes.
    if (m.somenteOficial && modo != ModoImpressao::Oficial && modo != ModoImpressao::A6Folha)
        return {
            "As máquinas da Intralot não aceitam impressão em A4, marque a opção para imprimir no volante "
            "oficial e use-o.",
            {}};
    // Without a second list these models have no slip to print.
    if (m.regra == RegraVolante::Trevos && op.segundaLista.empty())
        return {"Não há combinações de trevos para a impressão.", {}};
    if (m.regra == RegraVolante::Estrelas && op.segundaLista.empty())
        return {"Não há combinações de estrelas para a impressão.", {}};
    if (m.regra == RegraVolante::Timemania && op.online.empty())
        return {"Selecione os times ou o time e aperte o botão Gerar online para poder imprimir.", {}};
    // The slip takes its numbers from the online list: it must be the list of this closure.
    if (m.regra == RegraVolante::Timemania &&
        (op.online.size() != fechamento.size() ||
         !std::ranges::equal(op.online, fechamento, [](const std::string& o, const std::string& b) {
             return onlineDoBilhete(o, b);
         })))
        return {"A lista online não confere com o fechamento. Aperte o botão Gerar online de novo para "
                "poder imprimir.",
                {}};
    if (!cabe)
        return {{},
                "Fechamento não recomendado porque possui jogos com menos de 50 números por linha, use "
                "somente se "
                "souber o que está fazendo."};
    return {};
}

std::string completaMeses(const TVolante& m, OpcoesImpressao& op) {
    // Only a Meses model with no ticked month is changed; it gets months 1 to 12 in order, read
    // sequentially.
    if (m.regra != RegraVolante::Meses || !op.meses.empty()) return {};
    for (int mes = 1; mes <= 12; ++mes)
        op.meses.push_back(mes);
    op.mesesSequencial = true;
    return "Não havia mês selecionado. O sistema selecionou todos os meses de forma sequencial para a "
           "impressão "
           "dos bilhetes.";
}

// Starts from the model's design page and slip height, then overrides them for the effective mode.
// The page size then follows the orientation, in millimetres of A4.
Diagramacao diagramacao(const TVolante& m, ModoImpressao modoPedido, double margemTopo,
                        double margemEsquerda) {
    const ModoImpressao modo = modoEfetivo(m, modoPedido);
    Diagramacao d;
    d.paisagem = m.pagina.paisagem;
    d.colunas = m.pagina.colunas;
    d.topo = m.pagina.topo;
    d.esquerda = m.pagina.esquerda;
    d.direita = m.pagina.direita;
    d.base = m.pagina.base;
    d.espacoColunas = m.pagina.espacoColunas;
    d.alturaVolante = m.altura;
    {
        // A6 on A4 changes the layout only when the model has an A6 layout; otherwise the design
        // page stays.
        if (modo == ModoImpressao::A6NoA4 && m.a6) {
            d.topo = m.a6Topo;
            d.esquerda = m.a6Esquerda;
            d.alturaVolante = m.a6Altura;
            d.contorno = false;
            if (m.a6UmaColuna) {
                d.paisagem = false;
                d.colunas = 1;
            }
        } else if (modo == ModoImpressao::Oficial || modo == ModoImpressao::A6Folha) {
            d.contorno = false;
            d.colunas = 1;
            d.topo = margemTopo;
            d.esquerda = margemEsquerda;
            if (m.oficialRetrato) d.paisagem = false;
            if (m.oficial == PaginacaoOficial::Quebra) d.quebraPorVolante = true;
            // 700 screen pixels at 96 per inch.
            if (m.oficial == PaginacaoOficial::Altura1852) d.alturaVolante = 185.2;
        }
    }
    d.larguraPagina = d.paisagem ? 297 : 210;
    d.alturaPagina = d.paisagem ? 210 : 297;
    // On plain paper a slip taller than the design page leaves below its top margin would be cut off at
    // the bottom: the margin gives way. The official slip keeps the player's margins.
    if (modo != ModoImpressao::Oficial && modo != ModoImpressao::A6Folha &&
        d.topo + d.alturaVolante > d.alturaPagina - d.base)
        d.topo = std::max(0.0, d.alturaPagina - d.base - d.alturaVolante);
    return d;
}

// Fills a column top-down, moves to the next column when the next slip would pass the bottom
// margin, and starts a new page after the last column. With quebraPorVolante each slip after the
// first starts a new page. The first slip of a column is placed even when it is taller than the
// page.
std::vector<PosicaoVolante> distribui(const Diagramacao& d, std::size_t quantos) {
    std::vector<PosicaoVolante> r;
    r.reserve(quantos);
    const int colunas = std::max(1, d.colunas);
    // Columns share the space between the side margins: (210 - 10 - 10 - 0.1) / 2 gives 94.95 per
    // column.
    const double largura =
        (d.larguraPagina - d.esquerda - d.direita - (colunas - 1) * d.espacoColunas) / colunas;
    int pagina = 0, coluna = 0;
    double y = d.topo;
    bool colunaVazia = true;
    for (std::size_t s = 0; s < quantos; ++s) {
        if (!colunaVazia) {
            if (d.quebraPorVolante) {
                ++pagina;
                coluna = 0;
                y = d.topo;
            } else if (y + d.alturaVolante > d.alturaPagina - d.base + 1e-9) {
                y = d.topo;
                if (++coluna >= colunas) {
                    coluna = 0;
                    ++pagina;
                }
            }
        }
        r.push_back({pagina, d.esquerda + coluna * (largura + d.espacoColunas), y});
        y += d.alturaVolante;
        colunaVazia = false;
    }
    return r;
}

int volantesPorPagina(const TVolante& m, ModoImpressao modo) {
    // Places 64 slips with zero margins and counts those on page 0, so the result never exceeds
    // 64.
    const auto posicoes = distribui(diagramacao(m, modo, 0, 0), 64);
    return static_cast<int>(std::ranges::count(posicoes, 0, &PosicaoVolante::pagina));
}

std::string dicaModoA6(const TVolante& m) {
    const int n = volantesPorPagina(m, ModoImpressao::A6NoA4);
    // One or fewer slips per page gets the single-slip wording.
    if (n <= 1)
        return "Imprime um volante por página, sem moldura. Basta cortar a página e levar nas lotéricas para "
               "registrar.";
    return "Imprime " + std::to_string(n) +
           " volantes por página, sem moldura. Basta cortar a página e levar nas lotéricas para registrar.";
}

} // namespace kembra
