/*
 * Builds a covering list of 64-bit ticket masks so that every m-set of 1..v has λ tickets sharing
 * at least t positions, then shrinks it and decides whether to write it. The list starts from the
 * matrix file's tickets, or from one random ticket, and `completagarantia` adds tickets until
 * every m-set is covered. It then shrinks either through `otimizaCobertura` or through repeated
 * rounds: a removal pass whose redundancy tests run in parallel on `EquipeTrabalho`, followed by
 * random substitutions that keep the coverage. `gravaCompactacao` widens the result to 128-bit
 * masks and hands it to the independent check in `gravaMatrizConferida` before anything is
 * written.
 */
#include "compactador.h"

#include "otimizador.h"

#include <algorithm>
#include <chrono>

namespace kembra {

const char* const kMensagemArquivoGravado = "Arquivo gravado com sucesso!";
const char* const kMensagemArquivoNaoGravado = "Arquivo NÃO foi gravado!";
const char* const kMensagemErroCompactador =
    "Ocorreu erro, motivos: Falta de memória, permissão de acesso, etc.";

const char* const kMensagemSemBuscaIntensiva =
    "Busca intensiva indisponível para estes parâmetros (até 60.000 bilhetes e 20 milhões de conjuntos); "
    "usada a compactação simples.";

// `Nenhuma`, and any value not listed, gives an empty text.
const char* textoFase(FaseCompactador f) {
    switch (f) {
    case FaseCompactador::Calculando:
        return "Calculando a possibilidade de compactar. Aguarde!!! ";
    case FaseCompactador::AbrindoArquivo:
        return "Abrindo arquivo.";
    case FaseCompactador::Completando:
        return "Verificando e completando garantia 100%.";
    case FaseCompactador::Comprimindo:
        return "Tentando comprimir, aperte PARAR quando quiser.";
    case FaseCompactador::Gravando:
        return "Gravando!!!";
    case FaseCompactador::Concluido:
        return "Processamento concluído.";
    case FaseCompactador::Nenhuma:
        break;
    }
    return "";
}

// `Nenhum`, and any value not listed, gives ".".
const char* textoPasso(PassoCompactador p) {
    switch (p) {
    case PassoCompactador::Gerando100:
        return "Gerando 100%";
    case PassoCompactador::CalculandoSegmentos:
        return "Calculando segmentos!";
    case PassoCompactador::TentandoCompactar:
        return "Tentando compactar!";
    case PassoCompactador::Substituindo:
        return "Substituindo combinação!";
    case PassoCompactador::Validando:
        return "Validando substituição!";
    case PassoCompactador::BuscaIntensiva:
        return "Busca intensiva!";
    case PassoCompactador::Nenhum:
        break;
    }
    return ".";
}

// ---- Workers ----

EquipeTrabalho::EquipeTrabalho(unsigned threads) {
    // Only threads - 1 workers are started, because the thread that calls `executa` also takes
    // tasks. With 4 cores, 3 threads are created.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 1; i < threads; ++i)
        threads_.emplace_back([this] { trabalha(); });
}

// Raising `encerra_` under the lock means no waiting worker can miss it between its predicate test
// and its sleep.
EquipeTrabalho::~EquipeTrabalho() {
    {
        const std::lock_guard<std::mutex> l(trava_);
        encerra_ = true;
    }
    aviso_.notify_all();
    for (auto& t : threads_)
        t.join();
}

// Each index is claimed once through the atomic counter, so a task never runs twice. A claim at or
// past `total_` ends the loop. The last finished task wakes the thread waiting in `executa`.
void EquipeTrabalho::pegaTarefas() {
    for (;;) {
        const std::size_t i = proxima_.fetch_add(1);
        if (i >= total_.load()) return;
        (*tarefa_.load())(i);
        const std::lock_guard<std::mutex> l(trava_);
        if (++feitas_ == total_.load()) fim_.notify_all();
    }
}

// `vista` holds the last generation this worker served, so it wakes only for a new `executa` or
// for shutdown, never twice for one batch.
void EquipeTrabalho::trabalha() {
    std::uint64_t vista = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> l(trava_);
            aviso_.wait(l, [&] { return encerra_ || geracao_ != vista; });
            if (encerra_) return;
            vista = geracao_;
        }
        pegaTarefas();
    }
}

void EquipeTrabalho::executa(std::size_t tarefas, const std::function<void(std::size_t)>& f) {
    // An empty batch returns at once and leaves the shared state untouched.
    if (tarefas == 0) return;
    {
        const std::lock_guard<std::mutex> l(trava_);
        // Only a pointer to `f` is stored. This holds only because `executa` does not return until
        // every task has finished.
        tarefa_ = &f;
        feitas_ = 0;
        total_ = tarefas;
        proxima_ = 0;
        ++geracao_;
    }
    aviso_.notify_all();
    // The calling thread works too, so a team with no workers still runs every task.
    pegaTarefas();
    std::unique_lock<std::mutex> l(trava_);
    fim_.wait(l, [&] { return feitas_ == total_.load(); });
}

// ---- Covering tests ----

namespace {

// Every r-subset of the positions `pos`, as masks.
std::vector<Mascara64> subconjuntos(const std::vector<int>& pos, int r) {
    // Indices run from 1 to n, and `proximaCombinacao` must return false after the last
    // combination. For r = 0 the do-while still runs once and yields the single empty mask. For r
    // < 0 or r > n the result is empty.
    std::vector<Mascara64> s;
    const int n = static_cast<int>(pos.size());
    if (r < 0 || r > n) return s;
    std::vector<int> idx(static_cast<std::size_t>(r));
    for (int i = 0; i < r; ++i)
        idx[static_cast<std::size_t>(i)] = i + 1;
    do {
        Mascara64 m = 0;
        for (int i : idx)
            marcaPosicao(m, pos[static_cast<std::size_t>(i - 1)]);
        s.push_back(m);
    } while (r > 0 && proximaCombinacao(idx, n));
    return s;
}

// Whether every set of W has λ tickets of `lista` sharing t positions, tickets equal to `sem` left out.
// Only tickets sharing at least 2t - m positions with `T` can share t with a set of W(T).
bool cobreLambda(const std::vector<Mascara64>& W, const std::vector<Mascara64>& lista,
                 const ParametrosMatriz& p, Mascara64 T, bool excluiT, const std::atomic<bool>& parado) {
    // `ativos` holds the sets still short of λ. A set that reaches λ is swap-removed, so the order
    // is lost but the scan stays linear. An empty W returns true at once.
    std::vector<std::uint32_t> ativos(W.size());
    for (std::size_t i = 0; i < W.size(); ++i)
        ativos[i] = static_cast<std::uint32_t>(i);
    std::vector<int> conta(W.size(), 0);
    // If U shares t with S and S shares t with T, then U shares at least t + t - m with T, because
    // S has only m positions. With t = 3 and m = 5, tickets sharing no position with T are
    // skipped.
    const int minimo = std::max(0, 2 * p.t - p.m);
    for (const Mascara64 U : lista) {
        if (ativos.empty()) return true;
        // A stop answers false, so a stopped test never justifies a removal or a substitution.
        if (parado.load(std::memory_order_relaxed)) return false;
        if ((excluiT && U == T) || acertos(U, T) < minimo) continue;
        for (std::size_t i = 0; i < ativos.size();) {
            const std::uint32_t s = ativos[i];
            if (acertos(U, W[s]) >= p.t && ++conta[s] >= p.lambda) {
                ativos[i] = ativos.back();
                ativos.pop_back();
                continue;
            }
            ++i;
        }
    }
    return ativos.empty();
}

Mascara64 bilheteAleatorio64(const ParametrosMatriz& p, Aleatorio& rng) {
    return mascara64(bilheteAleatorio(p.v, p.k, rng));
}

} // namespace

// `dentro` and `fora` split 1..v by the bits of T. Each m-set takes j positions from inside T and
// m - j from outside. With v = 6, k = 3, t = 2, m = 3, that is 3·3 sets for j = 2 and 1·1 for j =
// 3: 10 in all, the count given by `coberturaPorBilhete`. When m - j exceeds the positions
// outside, that j adds nothing.
std::vector<Mascara64> conjuntosCobertos(Mascara64 T, const ParametrosMatriz& p) {
    std::vector<int> dentro, fora;
    for (int x = 1; x <= p.v; ++x)
        ((T >> (x - 1)) & 1u ? dentro : fora).push_back(x);
    std::vector<Mascara64> W;
    for (int j = p.t; j <= std::min(p.k, p.m); ++j) {
        const auto A = subconjuntos(dentro, j);
        const auto B = subconjuntos(fora, p.m - j);
        for (const Mascara64 a : A)
            for (const Mascara64 b : B)
                W.push_back(a | b);
    }
    return W;
}

bool bilheteRedundante(Mascara64 T, const std::vector<Mascara64>& lista, const ParametrosMatriz& p,
                       const std::atomic<bool>& parado) {
    // Every copy equal to T is left out of the test. A duplicated ticket is therefore redundant
    // only if the other tickets cover its sets, which is what justifies the later `std::erase` of
    // all its copies.
    return cobreLambda(conjuntosCobertos(T, p), lista, p, T, true, parado) &&
           !parado.load(std::memory_order_relaxed);
}

// The m-sets are enumerated lexicographically from {1..m}. Tickets added for one set join `lista`
// at once and may cover later sets. The return is the number of sets examined: it equals C(v, m)
// only when no stop intervened, because a stop breaks before the current set is counted.
std::uint64_t completagarantia(std::vector<Mascara64>& lista, const ParametrosMatriz& p, Aleatorio& rng,
                               const std::atomic<bool>& parado, std::atomic<std::uint64_t>* enumerados) {
    std::vector<int> S(static_cast<std::size_t>(p.m));
    for (int i = 0; i < p.m; ++i)
        S[static_cast<std::size_t>(i)] = i + 1;
    std::size_t ultimo = 0;
    std::uint64_t n = 0;
    do {
        if (parado.load(std::memory_order_relaxed)) break;
        int conta = contaCoberturas(mascaraDasPosicoes<Mascara64>(S), lista, p.t, p.lambda, ultimo);
        for (; conta < p.lambda; ++conta)
            lista.push_back(mascara64(bilheteContendo(S, p.v, p.k, rng)));
        // Progress is published every 1024 sets and once more at the end.
        if ((++n & 1023) == 0 && enumerados) *enumerados = n;
    } while (proximaCombinacao(S, p.v));
    if (enumerados) *enumerados = n;
    return n;
}

std::size_t passoRemocao(std::vector<Mascara64>& lista, const ParametrosMatriz& p, Aleatorio& rng,
                         EquipeTrabalho& equipe, const std::atomic<bool>& parado) {
    if (lista.empty()) return 0;
    // At least 4 candidates are drawn, and at most the list size. They are drawn with replacement,
    // so the same ticket can be drawn twice.
    const std::size_t n = std::min<std::size_t>(std::max(4u, equipe.tamanho()), lista.size());
    std::vector<Mascara64> candidatos(n);
    for (auto& c : candidatos)
        c = lista[static_cast<std::size_t>(rng.entre(0, static_cast<int>(lista.size()) - 1))];
    std::vector<char> redundante(n, 0);
    equipe.executa(
        n, [&](std::size_t i) { redundante[i] = bilheteRedundante(candidatos[i], lista, p, parado); });
    if (parado.load(std::memory_order_relaxed)) return 0;
    const std::size_t antes = lista.size();
    bool removeu = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!redundante[i]) continue;
        const Mascara64 T = candidatos[i];
        // Skips a candidate whose mask an earlier erase in this pass has already removed.
        if (std::find(lista.begin(), lista.end(), T) == lista.end()) continue;
        // Its redundancy may have rested on a ticket this pass already removed.
        if (removeu && !bilheteRedundante(T, lista, p, parado)) continue;
        std::erase(lista, T);
        removeu = true;
    }
    // The count is of entries, so erasing a duplicated ticket counts each of its copies.
    return antes - lista.size();
}

// Only the sets the old ticket covered can lose coverage, and the new ticket only adds, so only
// W(antigo) is re-checked. `excluiT` is false because `antigo` no longer sits at w, while its
// other copies still count. A failed check or a stop restores the old ticket. The list keeps its
// size: a substitution only reshapes it for the next removal pass.
bool tentaSubstituicao(std::vector<Mascara64>& lista, const ParametrosMatriz& p, Aleatorio& rng,
                       const std::atomic<bool>& parado) {
    if (lista.empty()) return false;
    const auto w = static_cast<std::size_t>(rng.entre(0, static_cast<int>(lista.size()) - 1));
    const Mascara64 antigo = lista[w];
    const auto W = conjuntosCobertos(antigo, p);
    lista[w] = bilheteAleatorio64(p, rng);
    if (cobreLambda(W, lista, p, antigo, false, parado) && !parado.load(std::memory_order_relaxed))
        return true;
    lista[w] = antigo;
    return false;
}

PlanoVerificacao planejaCompactacao(const EntradaCompactador& e, double orcamentoSegundos,
                                    const std::atomic<bool>& parado) {
    const ParametrosMatriz& p = e.p;
    EntradaVerificacao v;
    v.criterio = {p.v, p.k, p.t, p.m, 0, p.lambda};
    for (int x = 1; x <= p.v; ++x)
        v.tabelavariaveis.push_back(doisdigitos(x));
    std::vector<Mascara> lista;
    // A read that yields no ticket falls back to the random sample below.
    if (e.usarMatriz && e.arquivoExiste) lista = leLinhasMatriz(e.linhasArquivo, p.v, p.k).bilhetes;
    if (lista.empty()) {
        // A few thousand tickets already put a hopeless check far beyond any budget.
        constexpr std::uint64_t kMaximoMedido = 2000;
        AleatorioPadrao rng(1); // its own: a seeded run draws what it drew before the check was timed
        // This is the least number of tickets that could cover every set λ times. With v = 6, k =
        // 3, t = 2, m = 3 and λ = 1 it is 20 / 10 = 2, so 2 tickets are drawn. At least one is
        // always drawn, and the max with 1 avoids a division by zero.
        const long double minimo = static_cast<long double>(binomial64(p.v, p.m)) * p.lambda /
                                   static_cast<long double>(std::max<std::uint64_t>(coberturaPorBilhete(p), 1));
        for (std::uint64_t i = 0; i < kMaximoMedido && (i == 0 || static_cast<long double>(i) < minimo); ++i)
            lista.push_back(bilheteAleatorio(p.v, p.k, rng));
    }
    std::vector<std::string> linhas;
    linhas.reserve(lista.size());
    for (const Mascara& b : lista)
        linhas.push_back(textoDe(b));
    return planejaVerificacao(v, linhas, orcamentoSegundos, parado);
}

// With `gravarSeMenor`, a stored file of 50 tickets is replaced by 48 but not by 50. A missing
// file is always written. An incomplete run never writes.
bool decideGravarCompactacao(bool completou, bool incompletaGravar, bool gravarSeMenor, bool arquivoExiste,
                             std::uint64_t tamanhoArquivo, std::size_t tamanho) {
    if (!completou) return false;
    if (incompletaGravar) return true;
    return gravarSeMenor && (!arquivoExiste || tamanho < tamanhoArquivo);
}

ResultadoCompactador compacta(const EntradaCompactador& e, Aleatorio& rng, std::atomic<bool>& parado,
                              ProgressoCompactador& progresso) {
    using Relogio = std::chrono::steady_clock;
    const auto inicio = Relogio::now();
    const ParametrosMatriz& p = e.p;
    ResultadoCompactador r;
    const auto fase = [&](FaseCompactador f) { progresso.fase = static_cast<int>(f); };
    const auto passo = [&](PassoCompactador s) { progresso.passo = static_cast<int>(s); };
    const auto publica = [&] {
        progresso.comprimido = r.lista.size();
        ++progresso.melhorias;
    };
    fase(FaseCompactador::Calculando);
    // When k = t = m, a ticket covers only the m-set equal to itself, so the list must hold all
    // C(v, m) sets λ times. It starts empty and compression is skipped.
    const bool trivial = p.k == p.t && p.t == p.m;
    std::uint64_t tamanhoArquivo = e.tamanhoArquivo;

    if (e.usarMatriz && e.arquivoExiste && !parado) {
        fase(FaseCompactador::AbrindoArquivo);
        const LeituraMatriz l = leLinhasMatriz(e.linhasArquivo, p.v, p.k);
        for (const auto& b : l.bilhetes)
            r.lista.push_back(mascara64(b));
        r.linhasIgnoradas = l.ignoradas;
        r.daMatriz = true;
        // A header that miscounts its tickets decides nothing: the tickets read are the stored size.
        tamanhoArquivo = r.lista.size();
    } else if (!trivial) {
        r.lista.push_back(bilheteAleatorio64(p, rng));
    }
    publica();

    fase(FaseCompactador::Completando);
    passo(PassoCompactador::Gerando100);
    const std::uint64_t total = binomial64(p.v, p.m);
    // `progresso.maximoTotal` receives the running count of examined sets while completion runs.
    const std::uint64_t enumerados = completagarantia(r.lista, p, rng, parado, &progresso.maximoTotal);
    r.completou = enumerados == total && !parado;
    progresso.maximoTotal = enumerados;
    progresso.maximoGerado = r.lista.size();
    publica();
    // Completion added tickets to a stored matrix that was short of coverage, so the completed
    // list is written even though it is larger.
    r.incompletaGravar = r.daMatriz && e.gravarSeMenor && tamanhoArquivo < r.lista.size();
    r.segundosAteMelhor = std::chrono::duration<double>(Relogio::now() - inicio).count();

    fase(FaseCompactador::Comprimindo);
    if (r.completou && !trivial) {
        // Past its limits the intensive search would return the list untouched: the plain passes run.
        if (e.intensiva && otimizadorDisponivel(p, r.lista.size())) {
            passo(PassoCompactador::BuscaIntensiva);
            ResultadoOtimizador o =
                otimizaCobertura(r.lista, p, rng, parado, [&](const std::vector<Mascara64>& l) {
                    progresso.comprimido = l.size();
                    ++progresso.melhorias;
                });
            // The intensive result replaces the list only when it is strictly smaller.
            if (o.melhor.size() < r.lista.size()) {
                r.lista = std::move(o.melhor);
                r.segundosAteMelhor += o.segundosAteMelhor;
            }
        } else {
            r.intensivaIndisponivel = e.intensiva;
            progresso.semBuscaIntensiva = e.intensiva;
            EquipeTrabalho equipe(e.threads);
            // This loop ends only on a stop. Each round is one removal pass, then substitutions
            // until one is accepted.
            while (!parado) {
                passo(PassoCompactador::CalculandoSegmentos);
                const std::size_t removidos = passoRemocao(r.lista, p, rng, equipe, parado);
                passo(PassoCompactador::TentandoCompactar);
                if (removidos > 0) {
                    publica();
                    r.segundosAteMelhor = std::chrono::duration<double>(Relogio::now() - inicio).count();
                }
                while (!parado) {
                    passo(PassoCompactador::Substituindo);
                    if (tentaSubstituicao(r.lista, p, rng, parado)) break;
                    passo(PassoCompactador::Validando);
                }
            }
        }
    }
    publica();
    r.gravar = decideGravarCompactacao(r.completou, r.incompletaGravar, e.gravarSeMenor, e.arquivoExiste,
                                       tamanhoArquivo, r.lista.size());
    return r;
}

FimCompactador gravaCompactacao(const ResultadoCompactador& r, const ParametrosMatriz& p,
                                const GravaLinhas& grava, std::atomic<bool>* parado) {
    FimCompactador f;
    if (!r.gravar) {
        f.resultado = kMensagemArquivoNaoGravado;
        return f;
    }
    std::vector<Mascara> lista;
    lista.reserve(r.lista.size());
    for (const Mascara64 b : r.lista)
        lista.push_back(mascara128(b));
    // Compression always ends with `parado` raised. Clearing it keeps the check before writing
    // from being treated as stopped.
    if (parado) *parado = false;
    const GravacaoConferida g = gravaMatrizConferida(lista, p, grava, parado);
    switch (g.fim) {
    case GravacaoConferida::Fim::Gravada:
        f.gravado = true;
        f.resultado = kMensagemArquivoGravado;
        break;
    case GravacaoConferida::Fim::Recusada:
        // The refusal reason from the check follows the not-written message.
        f.resultado = std::string(kMensagemArquivoNaoGravado) + " " + g.motivo;
        break;
    case GravacaoConferida::Fim::FalhaEscrita:
        f.resultado = kMensagemErroCompactador;
        break;
    }
    return f;
}

} // namespace kembra
