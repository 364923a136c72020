// Writes names.<ISO>.json for the given languages: the given names, surnames, cities, states and
// countries of the language's name lists, each once, in code-unit order.
import { allLocales } from '@faker-js/faker';
import countries from 'i18n-iso-countries';
import { createRequire } from 'node:module';
import { writeFileSync } from 'node:fs';
const require = createRequire(import.meta.url);
const locales = { HU: ['hu'], EN: ['en', 'en_US', 'en_GB'], DE: ['de', 'de_AT', 'de_CH'], ES: ['es', 'es_MX'] };
const flatten = (value) => value == null ? [] : typeof value === 'string' ? [value]
  : Array.isArray(value) ? value.flatMap(flatten) : Object.values(value).flatMap(flatten);
const [outputDir, ...isoCodes] = process.argv.slice(2);
for (const iso of isoCodes) {
  const [language] = locales[iso];
  countries.registerLocale(require(`i18n-iso-countries/langs/${language}.json`));
  const names = locales[iso].flatMap((code) => {
    const person = allLocales[code].person ?? {}, location = allLocales[code].location ?? {};
    return [person.first_name, person.last_name, location.city_name, location.state, location.country, location.continent];
  }).concat([countries.getNames(language, { select: 'all' })]).flatMap(flatten);
  const words = [...new Set(names.filter((name) => !/[\s{]/.test(name)))].sort();
  writeFileSync(`${outputDir}/names.${iso}.json`, JSON.stringify(words, null, 0) + '\n');
}
