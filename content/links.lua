-- Every address on the web that the game knows.
return {
  -- Asked in turn at launch, until one answers: the first over plain http, the others over https.
  connection_check = {
    "http://example.com/", "https://example.org/", "https://example.net/", "https://www.iana.org/",
    "https://www.debian.org/",
  },
  -- Following it unlocks the second hero. Only an http or https link is opened.
  home_page = "https://example.org/cinderfront",
}
