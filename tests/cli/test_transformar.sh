#!/usr/bin/env bash
# kembra-cli transformar: tickets kept pairwise below the guarantee, and the total.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/comum.sh"

printf '01 02 03 04 05 06\r\n01 02 03 04 05 07\r\n08 09 10 11 12 13\r\n' >"$tmp/jogo.txt"
"$CLI" transformar "$tmp/jogo.txt" --garantia 5 >"$tmp/o" || falha "status"
printf '01 02 03 04 05 06\n08 09 10 11 12 13\nTotal: 2\n' | diff - "$tmp/o" >/dev/null || falha "garantia 5: $(cat "$tmp/o")"
"$CLI" transformar "$tmp/jogo.txt" --garantia 6 >"$tmp/o"
[ "$(tail -1 "$tmp/o")" = "Total: 3" ] || falha "garantia 6 mantém todos"

: >"$tmp/vazio.txt"
"$CLI" transformar "$tmp/vazio.txt" --garantia 5 >"$tmp/o" || falha "vazio: status"
[ "$(cat "$tmp/o")" = "Total: 0" ] || falha "vazio: $(cat "$tmp/o")"

"$CLI" transformar "$tmp/nao-existe.txt" --garantia 5 >/dev/null 2>&1
[ $? -eq 1 ] || falha "arquivo ausente: status 1"

ruins=("transformar $tmp/jogo.txt" "transformar --garantia 5" "transformar $tmp/jogo.txt --garantia 0")
confereRuins

[ $falhas -eq 0 ] && echo "OK" && exit 0
exit 1
