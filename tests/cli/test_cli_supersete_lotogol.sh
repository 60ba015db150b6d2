#!/usr/bin/env bash
# kembra-cli supersete and lotogol: generation, conference, online numbering and filters as users run them.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"

# Super Sete: one digit per column, guarantee 7: the one ticket.
"$CLI" supersete gerar --selecao "5 0 1 3 2 9 4" --garantia 7 >"$tmp/o" || falha "ss completo: status"
[ "$(cat "$tmp/o")" = "5xx 0xx 1xx 3xx 2xx 9xx 4xx" ] || falha "ss completo ($(cat "$tmp/o"))"

# More numbers than the selection can give: refused at once.
timeout 10 "$CLI" supersete gerar --selecao "57 01 1 3 2 9 4" --garantia 5 --numeros 10 >/dev/null 2>"$tmp/e"
[ $? -eq 1 ] && grep -q "no máximo 9 números" "$tmp/e" || falha "ss expansão impossível"

args=(supersete gerar --selecao "579 012 12 34 23 90 45" --garantia 5 --numeros 9 --semente 4)
"$CLI" "${args[@]}" >"$tmp/a" || falha "ss semente: status"
"$CLI" "${args[@]}" >"$tmp/b"
cmp -s "$tmp/a" "$tmp/b" || falha "ss semente: mesmo fechamento"
grep -qvE '^([0-9x]{3} ){6}[0-9x]{3}$' "$tmp/a" && falha "ss formato"
"$CLI" supersete conferir "$tmp/a" --resultado "5 0 1 3 2 9 4" >"$tmp/o" || falha "ss conferir: status"
[ "$(sed -n 1p "$tmp/o")" = "Conferência:" ] && [ "$(sed -n 2p "$tmp/o")" = "5 0 1 3 2 9 4" ] || falha "ss conferir: topo"
[ "$(tail -1 "$tmp/o" | cut -d: -f1)" = "7 acertos" ] || falha "ss conferir: última linha"
[ "$(wc -l <"$tmp/o")" -eq 12 ] || falha "ss conferir: linhas"
"$CLI" supersete conferir "$tmp/a" --resultado "5 0 1 3 2 9 4" --detalhar | grep -qE ' = [1-7] acerto\(s\)$' || falha "ss detalhar"

printf '%s\r\n' "5xx 07x 1xx 3xx 29x 9xx 4xx" >"$tmp/ss.txt"
[ "$("$CLI" supersete online "$tmp/ss.txt")" = "36 2 10 25 19 69 35 51 68" ] || falha "ss online"
# Keep only tickets with digit 5 in column 1 (box 06).
printf 'CINCO | 06 | 01 | 1 | 1 | \r\n' >"$tmp/f.supersete"
"$CLI" supersete filtrar "$tmp/a" --filtro "$tmp/f.supersete" >"$tmp/c" 2>/dev/null || falha "ss filtrar: status"
grep -qv '^[0-9x]*5' "$tmp/c" && falha "ss filtrar"
printf '%s\r\n' "5xx 07x" >"$tmp/ruim.txt"
"$CLI" supersete online "$tmp/ruim.txt" >/dev/null 2>"$tmp/e"
[ $? -eq 2 ] && grep -q "27 colunas" "$tmp/e" || falha "ss formato inválido"

# Lotogol.
"$CLI" lotogol gerar --selecao "1 0 2 2 0 + 3 1 + 0" --garantia 5 >"$tmp/o" || falha "gol: status"
[ "$(cat "$tmp/o")" = "1x0 2x2 0x+ 3x1 +x0" ] || falha "gol: um bilhete"
"$CLI" lotogol gerar --selecao "01 0 2 2 0 + 3 1 + 0" --garantia 4 >"$tmp/o"
[ "$(wc -l <"$tmp/o")" -eq 1 ] || falha "gol: segundo resultado coberto"
"$CLI" lotogol gerar --selecao "01+ 0+ 12 2 0 + 3 12 + 0" --garantia 4 >"$tmp/g" || falha "gol g4: status"
printf 'TERCEIRO | -x- -x- 0x+ -x- -x- | 01 | 1 | 1 | \r\n' >"$tmp/f.lotogol"
"$CLI" lotogol filtrar "$tmp/g" --filtro "$tmp/f.lotogol" >"$tmp/c" 2>/dev/null || falha "gol filtrar: status"
grep -qvE '^... ... 0x\+ ' "$tmp/c" && falha "gol filtrar"
"$CLI" lotogol conferir "$tmp/g" --resultado "1x0 2x2 0x+ 3x1 +x0" >"$tmp/o" || falha "gol conferir: status"
[ "$(tail -1 "$tmp/o" | cut -d: -f1)" = "5 acertos" ] || falha "gol conferir"

for r in "supersete" "supersete gerar --selecao 1 --garantia 3" "supersete gerar --selecao 1a --garantia 3" \
         "supersete conferir $tmp/a --resultado 1" "lotogol gerar --selecao 0 --garantia 3" \
         "lotogol conferir $tmp/g --resultado 1x0" "lotogol voar"; do
  # shellcheck disable=SC2086
  "$CLI" $r >/dev/null 2>"$tmp/e"
  [ $? -eq 2 ] && grep -q '^Erro: ' "$tmp/e" || falha "'$r'"
done

[ $falhas -eq 0 ] && echo "OK" || exit 1
