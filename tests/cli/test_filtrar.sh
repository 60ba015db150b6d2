#!/usr/bin/env bash
# kembra-cli filtrar as "Aplicar filtro": kind 13 against the tickets kept so far, rule errors, empty filter files.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"

# Kind 13, 4 to 6 hits: each ticket is compared with those kept before it, never with itself.
printf 'REP | 04 | 06 | 13 |  \r\n' >"$tmp/rep.kbf"
printf '01 02 03 04 05 06\n01 02 03 04 05 07\n01 02 30 40 50 60\n01 02 30 40 50 59\n11 12 13 14 15 16\n' >"$tmp/b.txt"
"$CLI" filtrar --filtro "$tmp/rep.kbf" "$tmp/b.txt" >"$tmp/o" 2>"$tmp/e" || falha "repetições: status"
[ "$(cat "$tmp/o")" = "$(printf '01 02 03 04 05 06\n01 02 30 40 50 60\n11 12 13 14 15 16')" ] ||
  falha "repetições: mantidos $(cat "$tmp/o")"
[ "$(tail -1 "$tmp/e")" = "3. Sendo 2 eliminados pelo filtro." ] || falha "repetições: contagem $(tail -1 "$tmp/e")"
# --fechamento tickets count as kept before the first one.
printf '11 12 13 14 15 17\n' >"$tmp/f.txt"
"$CLI" filtrar --filtro "$tmp/rep.kbf" --fechamento "$tmp/f.txt" "$tmp/b.txt" >"$tmp/o" 2>"$tmp/e" ||
  falha "repetições com fechamento: status"
[ "$(wc -l <"$tmp/o")" -eq 2 ] && ! grep -q '^11 ' "$tmp/o" || falha "repetições com fechamento: $(cat "$tmp/o")"

# A rule error stops the pass: nothing on stdout, the message on stderr, status 1.
printf 'M | 01 | 06 | 01 |  01\r\nENTAO | 00 | 00 | 30 |  \r\n' >"$tmp/erro.kbf"
"$CLI" filtrar --filtro "$tmp/erro.kbf" "$tmp/b.txt" >"$tmp/o" 2>"$tmp/e"
[ $? -eq 1 ] || falha "erro de regra: status"
[ -s "$tmp/o" ] && falha "erro de regra: bilhetes na saída ($(cat "$tmp/o"))"
grep -q '(ENTÃO NÃO PODE) não foi cadastrado corretamente' "$tmp/e" || falha "erro de regra: mensagem"
[ "$(grep -c 'ENTÃO NÃO PODE' "$tmp/e")" -eq 1 ] || falha "erro de regra: mensagem repetida"

# A file without any entry is an error, not a filter that keeps everything.
for conteudo in '' 'linha sem separador\r\n\r\n'; do
  printf "$conteudo" >"$tmp/vazio.kbf"
  "$CLI" filtrar --filtro "$tmp/vazio.kbf" "$tmp/b.txt" >"$tmp/o" 2>"$tmp/e"
  [ $? -eq 1 ] || falha "sem filtros: status"
  [ -s "$tmp/o" ] && falha "sem filtros: bilhetes na saída"
  grep -qx "Nenhum filtro válido em $tmp/vazio.kbf." "$tmp/e" || falha "sem filtros: mensagem ($(cat "$tmp/e"))"
done

[ $falhas -eq 0 ] && echo "ok" || exit 1
