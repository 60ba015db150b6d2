#!/usr/bin/env bash
# kembra-cli loteca: generation, conference and filter as users run them.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"

simples="X00 0X0 00X X00 0X0 00X X00 0X0 00X X00 0X0 00X"

# Two triple-marked matches, guarantee 14, two triples: one ticket covers the nine outcomes.
"$CLI" loteca gerar --selecao "$simples XXX XXX" --duplos 0 --triplos 2 --garantia 14 >"$tmp/o" || falha "triplos: status"
[ "$(cat "$tmp/o")" = "$simples XXX XXX" ] || falha "triplos: bilhete ($(cat "$tmp/o"))"

# Fourteen simple marks cannot hold a double: refused at once, not left running.
timeout 10 "$CLI" loteca gerar --selecao "$simples X00 00X" --garantia 10 >/dev/null 2>"$tmp/e"
[ $? -eq 1 ] || falha "duplo impossível: status"
grep -q "duplo" "$tmp/e" || falha "duplo impossível: mensagem"

# Same seed, same closure; a filter file keeps only what it accepts.
args=(loteca gerar --selecao "XX0 X0X XXX 0XX XXX X00 0X0 00X X00 0X0 XX0 X00 0X0 00X" --duplos 2 --triplos 1 --garantia 12 --semente 5)
"$CLI" "${args[@]}" >"$tmp/a" || falha "semente: status"
"$CLI" "${args[@]}" >"$tmp/b"
cmp -s "$tmp/a" "$tmp/b" || falha "semente: mesmo fechamento"
grep -qvE '^([X0]{3} ){13}[X0]{3}$' "$tmp/a" && falha "gerar: formato"
printf 'PRIMEIRO | XX0 000 000 000 000 000 000 000 000 000 000 000 000 000  | 01 | 2 | 2 | \r\n' >"$tmp/f.loteca"
"$CLI" loteca filtrar "$tmp/a" --filtro "$tmp/f.loteca" >"$tmp/c" 2>"$tmp/e" || falha "filtrar: status"
grep -qv '^XX0 ' "$tmp/c" && falha "filtrar: só XX0 no jogo 1"
[ "$(grep -c '^XX0 ' "$tmp/a")" -eq "$(wc -l <"$tmp/c")" ] || falha "filtrar: contagem"
grep -q "^Antes do Filtro: $(wc -l <"$tmp/a")$" "$tmp/e" || falha "filtrar: antes"
"$CLI" loteca gerar "${args[@]:2}" --filtro "$tmp/f.loteca" >"$tmp/d" || falha "gerar com filtro: status"
grep -qv '^XX0 ' "$tmp/d" && falha "gerar com filtro"

# Conference report as the window shows it.
printf '%s\r\n' "X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00" "XX0 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0 0X0" >"$tmp/fech.txt"
"$CLI" loteca conferir "$tmp/fech.txt" --resultado "X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 0X0" >"$tmp/o" || falha "conferir: status"
[ "$(sed -n 1p "$tmp/o")" = "Conferência:" ] || falha "conferir: título"
grep -qx "13 acertos: 1 bilhete(s)" "$tmp/o" || falha "conferir: 13"
grep -qx "2 acertos: 1 bilhete(s)" "$tmp/o" || falha "conferir: 2"
[ "$(wc -l <"$tmp/o")" -eq 18 ] || falha "conferir: linhas"
"$CLI" loteca conferir "$tmp/fech.txt" --resultado "XX0 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 0X0" >/dev/null 2>"$tmp/e"
[ $? -eq 2 ] && grep -q 'mais de um "X" no jogo 1' "$tmp/e" || falha "conferir: dois X"
printf '%s\r\n' "X00 X00" >"$tmp/ruim.txt"
"$CLI" loteca conferir "$tmp/ruim.txt" --resultado "X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 0X0" >/dev/null 2>"$tmp/e"
grep -q "55 colunas" "$tmp/e" || falha "conferir: formato"

for r in "loteca" "loteca jogar" "loteca gerar --selecao X00 --garantia 10" "loteca gerar --selecao $simples --garantia 10" \
         "loteca conferir --resultado X00"; do
  # shellcheck disable=SC2086
  "$CLI" $r >/dev/null 2>"$tmp/e"
  [ $? -eq 2 ] && grep -q '^Erro: ' "$tmp/e" || falha "'$r'"
done

[ $falhas -eq 0 ] && echo "OK" || exit 1
