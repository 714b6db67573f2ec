// Shared code of the tools and tests lives beside this file.
