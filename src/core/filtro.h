// The filter test that every ticket producer calls while "Ativar filtro" is on.
#pragma once

#include <string_view>

namespace kembra {

class TesteFiltro {
public:
    virtual ~TesteFiltro() = default;
    // Ticket text with a leading space; true keeps it.
    virtual bool mantem(std::string_view bilhete) = 0;
};

// An empty list of active entries keeps every ticket.
class FiltroVazio final : public TesteFiltro {
public:
    bool mantem(std::string_view) override { return true; }
};

} // namespace kembra
