#include "transforma.h"

#include "bilhete.h"

namespace kembra {

std::vector<std::string> transforma(const std::vector<std::string>& linhas, int garantia,
                                    const std::atomic<bool>& parado,
                                    const std::function<void(std::size_t, std::size_t)>& contagem) {
    std::vector<std::string> mantidas;
    std::vector<Mascara> mascaras; // of the kept lines: the pairwise test runs on bits
    std::size_t lidas = 0;
    for (const std::string& l : linhas) {
        if (parado.load(std::memory_order_relaxed)) break;
        ++lidas;
        if (contagem && lidas % 1024 == 0) contagem(lidas, mantidas.size());
        if (apara(l).size() <= 1) continue;
        const Mascara m = mascaraDe(l);
        bool perto = false;
        for (const Mascara& k : mascaras)
            if (acertos(m, k) >= garantia) {
                perto = true;
                break;
            }
        if (perto) continue;
        mascaras.push_back(m);
        mantidas.push_back(l);
    }
    if (contagem) contagem(lidas, mantidas.size());
    return mantidas;
}

} // namespace kembra
